<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AdminRight</name>
    <message>
        <source>Сервер не ответил, кто подключён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пользователю %1 не предоставлена роль %2: изменять базу может только администратор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База открыта только для чтения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось узнать права пользователя: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База открыта не с локального диска: изменять её нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы базы недоступны для записи этому пользователю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База не открыта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменять базу может только администратор.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockList</name>
    <message>
        <source>Неверная запись списка блоков: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимое имя файла в списке блоков: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuiltInPages</name>
    <message>
        <source>Юмор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анонс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Document list</translation>
    </message>
    <message>
        <source>Экспресс-панель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменения в даной версии</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocCard</name>
    <message>
        <source>Специальный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормативный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утративший силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Издатель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата принятия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. №:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата рег. в МинЮсте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. № МинЮста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен в действие:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен взамен:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сведения об изменениях (дополнениях):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменен (отменен):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наличие и номер хранения в фонде:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Публикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cсылки с документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cсылки на документ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstBaseDialogs</name>
    <message>
        <source>В папке программы %1 пока нет ни одной базы.

Откройте папку, в которой лежит база, или создайте демонстрационную базу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть папку базы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать демонстрационную базу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>Папка базы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папке %1 не найдена база.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание демонстрационной базы...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать демонстрационную базу.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation type="unfinished">Publisher</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормативные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Специальные</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseSelection</name>
    <message>
        <source>Невозможно подключиться к базе данных:
  - По указанном расположении отсутствуют необходимые файлы
  - На указанном сервере не запущена необходимая служба доступа к базам данных Firebird</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBlockApplier</name>
    <message>
        <source>Обработка блока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет блока с №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для выполнения операции недостаточно свободного места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отработан блок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление завершено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поврежден блок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка обновления!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBusyWindow</name>
    <message>
        <source>Подождите пожалуйста ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TContentsPanel</name>
    <message>
        <source>Содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свернуть содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Развернуть содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить содержание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствует содержание для данного документа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocPropStore</name>
    <message>
        <source>База не приняла изменение, ничего не сохранено: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не файл этой папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вне папки HTML-файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы Word (*.doc *.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы Excel (*.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы DJVU (*.djvu *.djv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовые документы (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунки (*.jpg *.gif *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документы TIFF (*.tiff *.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Страницы (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документа %1 нет в базе: ничего не сохранено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действие документа отменено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись без документа (см. примечание)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения текста документа: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения текста документа: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentListModel</name>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утративший силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation type="unfinished">Publisher</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>Название (укр.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название (рус.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. № МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спец.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentSectionsBox</name>
    <message>
        <source>Нет ссылок на тематический каталог</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделы каталога:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Двойной щелчок открывает раздел</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDocumentStatus</name>
    <message>
        <source>Утративший силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Центральный офис: Киев, тел. %1
Отдел обновлений: тел. %1, доб. 2
Дилеры в областных центрах: список на сайте %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_AddFolder</name>
    <message>
        <source>Имя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_DocProp</name>
    <message>
        <source>Web-Страница (HTML, HTM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ Word (DOC, RTF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ Excel (XLS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ DJVU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текстовый документ (TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок (JPG, GIF, BMP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок (TIFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить текст документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование украинское:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование русское:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер минюста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата принятия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата минюста:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата актуальности:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен в действие:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Актуальный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Специальный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наличие в базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер в базе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип текста документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечание:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить действие документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перетащите документы из списка в таблицу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства документа %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства документа</source>
        <translation>Document properties</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменяет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменения и дополнения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заменен на.../отменен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поверх всех окон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменения документа %1 не сохранены. Открыть документ %2 без них?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать документ %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать связи документа: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить запись? Вы уверены?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст документа сохранён: рисунков записано %1, взято из базы %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не взяты ссылки на рисунки:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Exit</name>
    <message>
        <source>Выход</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message>
        <source>Завершить работу с программой?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Больше не спрашивать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_GridForm</name>
    <message>
        <source>[%1 из %2] %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Столбцы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стандартный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенный режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать в:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Названии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тексте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>Расширенный поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В данном разделе нет документов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сортировка списка…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить сортировку (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation type="unfinished">Export to Word</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень документов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Document list</translation>
    </message>
    <message>
        <source>Поиск в перечне</source>
        <translation>Search in the list</translation>
    </message>
</context>
<context>
    <name>TF_HTMLViewer</name>
    <message>
        <source>Текст &quot;%1&quot; в документе не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка открытия документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст документа отсутствует в базе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст документа %1 в базе повреждён.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось напечатать документ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ помещен в &quot;Личное&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось поместить документ в &quot;Личное&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть адрес %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ отправляется на печать...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished">Print</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation type="unfinished">Phones</translation>
    </message>
    <message>
        <source>Страница документа</source>
        <translation>Document page</translation>
    </message>
</context>
<context>
    <name>TF_HelpWindow</name>
    <message>
        <source>Документация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished">Back</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation type="unfinished">Forward</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished">Print</translation>
    </message>
</context>
<context>
    <name>TF_ImageView</name>
    <message>
        <source>Графическое изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Info</name>
    <message>
        <source>&quot;Темы&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом режиме дерево документов представляет 
собой каталог, в котором все документы 
упорядочены в зависимости от темы, которую 
они освещают. Таким образом, вы можете найти 
документы на интересующую вас тематику, не 
имея ни малейшего представления о его названии, 
типе, дате принятия и т.д.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Тип&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данный режим позволяет работать с документами, 
упорядоченными по их типу. Выбирая подходящий тип 
документа (ГОСТ, СНиП, ЕНиР) Вы открываете перечень
документов данного типа. Выборка производится 
по всей нормативной базе.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Издатель&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения документов &quot;Издатель&quot; предлагает 
перечень всех госорганов и других негосударственных 
учреждений-издателей нормативных актов. Выбирая 
издателя &quot;Держбудівництва та архітектури&quot; Вы получаете 
перечень всех документов данного органа за весь 
период его существования.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Личные документы&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папке &quot;Личное&quot; можно создавать свою базу документов 
для более быстрого и удобного доступа к ним. Для того, 
чтобы добавить документ в &quot;Личное&quot;, достаточно 
перетащить документ на данную панель или же выбрать 
пункт контекстного меню &quot;Поместить в &quot;Личное&quot;, находясь 
на наименовании конкретного документа.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Термины&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cловарь юридических и экономико-финансовых 
терминов позволяет найти официальное 
законодательное трактование нужного термина. 
В большинстве терминов имеется ссылка на 
нормативный документ, который вводит его толкование.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Шаблоны&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел &quot;Шаблоны&quot; содержит более 500 типовых
форм и образцов документов. Здесь также 
имеются бланки первичных и отчетных 
бухгалтерских документов, большинства 
распространенных в Украине договоров, шаблоны 
уставных и процессуальных документов, заявлений, 
протоколов, контрактов, соглашений  и т.п.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Консультации&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В модуле &quot;Консультации&quot; приводятся статьи 
и аналитические материалы на темы 
лицензирования, патентования, ведения 
бухгалтерского и налогового учетов и другие 
темы из лучших периодических изданий Украины.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Судебные решения&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В данном разделе приводятся материалы 
судебных решений, выводов, постановлений 
взятые из реальных судебных дел, а также 
официальные нормативные акты высших 
судебных органов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Справочник&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом разделе вы найдете нормативно-справочную 
информацию о финансовых показателях 
развития экономики Украины таких как: 
минимальная зарплата и необлагаемый минимум, 
ставки НБУ и курсы валют, классификаторы, 
типовые нормы и правила и многое другое.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Поиск&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С помощь данной функции осуществляется поиск
любых документов в нормативной базе данных по 
любому из реквизитов: наименование документа, 
слово(а) в документе, дате принятия документа.
Существует возможность выбора конкретного типа 
документа (ГОСТ, СНиП и т.д.), издателя документа 
(Госстрой, Минпромполитики, и т.д.). 
Для подробного ознакомления с данной функцией 
воспользуйтесь справкой F1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Обновление&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуль получения обновлений предназначен для внесения 
изменений и дополнений в базу данных программы. Вы 
можете получать обновления любым удобным способом: 
интернет, курьерская доставка и доставка по почте. 
Подробную информацию об условиях можно найти на нашем 
сайте &lt;%1&gt; или у партнеров.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Режим&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переключение режима работы из 2-х оконного (отображаются 
деревья разделов и перечень документов) в 3-х оконный 
(деревья, перечень документов и открытый текущий документ). 
3-х оконный режим наиболее удобен при работе на 
производительных компьютерах и при разрешении монитора 
1024х768, а также позволяет наиболее эффективно 
использовать экранную область и экономить ваше время 
благодаря функции предварительного просмотра документа 
без его полного открытия.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Разработчик&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тел.: %1
Сайт: %2
E-mail: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Принятие&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В данном режиме представлен перечень 
документов отображенных по дате принятия, 
который представляет собой хронологическое 
дерево годов и месяцев.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Справочник телефонов&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данный раздел содержит список действующих телефонов 
органов власти, а также юридических организаций и учреждений
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Региональное законодательство&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В этом режиме дерево документов представляет 
собой каталог, в котором все документы 
упорядочены в зависимости от региона и темы, которую 
они освещают. Таким образом, вы можете найти 
документы на интересующую вас тематику, не 
имея ни малейшего представления о его названии, 
типе, дате принятия и т.д.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Смена базы&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С помощью данной кнопки Вы можете выбирать активную 
нормативную базу данных, с которой производится работа. 
Наименование выбранной нормативной базы данных 
отображается на заголовке программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Работа производится в режиме запуска с CD.
Невозможно производить поиск по тексту документа и вносить обновления.
Для того чтобы данные функции были доступны, Вам необходимо произвести установку программы.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Закрыть и больше не отображать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Эта функция появится в следующих версиях.</source>
        <translation>This function comes in a later version.</translation>
    </message>
    <message>
        <source>Подождите, идёт загрузка...</source>
        <translation>Please wait, loading...</translation>
    </message>
    <message>
        <source>Документов в базе: %1</source>
        <translation>Documents in the base: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть выбранную базу. Продолжается работа с прежней базой.</source>
        <translation>The chosen base could not be opened. Work goes on with the previous base.</translation>
    </message>
    <message>
        <source>Подключение к базе утеряно. Перезапустите программный комплекс.</source>
        <translation>The connection to the base is lost. Restart the program.</translation>
    </message>
    <message>
        <source>Включите «Администрирование базы даных» в параметрах.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документа %1 нет в базе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окна документов</source>
        <translation>Document windows</translation>
    </message>
    <message>
        <source>Панель окон</source>
        <translation>Window bar</translation>
    </message>
    <message>
        <source>Дерево разделов</source>
        <translation>Section tree</translation>
    </message>
</context>
<context>
    <name>TF_MessageBox</name>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_OldBase</name>
    <message>
        <source>Нормативная база</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация в Вашей базе устарела. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По вопросам получения обновлений обращайтесь </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по  тел. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>или на сайт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Search</name>
    <message>
        <source>Вся база</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормативная база</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Консультации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Судебные решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справочники</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблоны и бланки документов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регионы</source>
        <translation type="unfinished">Regions</translation>
    </message>
    <message>
        <source>Текущий перечень документов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>Стандартная форма поиска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширенная форма поиска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Типы документов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Издатели:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Предыдущий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>Слова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Словосочетание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все слова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Одно со слов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>укр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рус.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечание: для поиска можно задавать несколько слов, разделив их пробелом или &quot;+&quot;, например, &quot;захист від+пожеж&quot;. Внимание!  При поиске по словам следует учитывать, что большинство документов представлено на украинском языке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исключить документы, вносящие изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В названии:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык названия:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В тексте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Область поиска:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принятие</source>
        <translation type="unfinished">Adoption</translation>
    </message>
    <message>
        <source>По рег.номеру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрационный номер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск в списке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Снять выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблоны поиска:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить шаблон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить шаблон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата регистр. в Минюсте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер регистр. в Минюсте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все</source>
        <translation type="unfinished">All</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нормативные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Специальные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип документа (нормативный/специальный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условия поиска не заданы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблон сохранен c именем:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите или введите название шаблона, который нужно удалить.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаблона с таким названием нет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить шаблон поиска &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_SearchNotFound</name>
    <message>
        <source>На Ваш запрос ничего не найдено:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В данном разделе документ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Попробуйте провести поиск по всей базе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перейти на форму поиска.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Воспользуйтесь нашими</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рекомендациями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для более эффективного поиска.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_SelectBase</name>
    <message>
        <source>Смена базы</source>
        <translation type="unfinished">Change base</translation>
    </message>
    <message>
        <source>Автоматически подключать выбранную базу при запуске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить путь к базе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_SetNetFolder</name>
    <message>
        <source>Выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размещение базы данных</source>
        <translation type="unfinished">Location of the database</translation>
    </message>
    <message>
        <source>Укажите папку размещения базы данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование базы данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание базы данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к папке размещения базы данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не показывать при следующем запуске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;тменить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Settings</name>
    <message>
        <source>Обычный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найденный текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Черный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темно-красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темно-синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сине-зеленый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Красный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Белый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Васильковый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий документ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий документ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать выделенный текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий найденный фрагмент:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий найденный фрагмент:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История просмотра документов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о документе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished">Options</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Горячие клавиши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принять параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановить значения по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид интерфейса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation type="unfinished">Interface language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Украинский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подтверждение выхода из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображать панель быстрого поиска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображать диалог выбора папки базы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Администрирование базы даных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображать скрытые разделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сортировка дерева по наименованию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет найденного фрагмента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фоновый рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В 3-х оконном режиме открывать ссылки в новом окне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предварительный  просмотр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если в Word открыт ранее экспортированый документ, то:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда экспортировать в открытый документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда экспортировать в новый документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда спрашивать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При экспорте фрагмента документа в Word вставлять информацию о документе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При тёмном виде интерфейса документы в цветах по умолчанию (черный текст на белом фоне) показываются в тёмных цветах.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открывать при запуске документы, открытые при выходе</source>
        <translation>Reopen at start the documents open at exit</translation>
    </message>
</context>
<context>
    <name>TF_Splash</name>
    <message>
        <source>Версия </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_TextSearch</name>
    <message>
        <source>Поиск в тексте</source>
        <translation type="unfinished">Find in text</translation>
    </message>
    <message>
        <source>Искать текст:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Искать по номеру статьи:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С учетом регистра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Update</name>
    <message>
        <source>Обновление</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message>
        <source>База актуальная на:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документов в базе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последний обработанный блок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интернет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Локально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество новых документов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата актуальности обновления:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Максимальный номер блока: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Объем обновления для получения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Если у Вас возникли проблемы с автоматическим получением обновлений, Вы можете скачать их с нашего сайта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использовать прокси-сервер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вход на прокси-сервер по имени и паролю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Логин:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить настройки из Internet Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы обновления расположены в папке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Краткая инструкция обновления:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Указать расположение блоков обновления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Для выполнения обновления нажать кнопку Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прекратить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка обновления!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление завершено!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_WordExportQuestion</name>
    <message>
        <source>Экспорт в Word</source>
        <translation type="unfinished">Export to Word</translation>
    </message>
    <message>
        <source>Существует открытый документ Word:
%1
Экспортировать в:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открытый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всегда поступать таким образом</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileBodyOpener</name>
    <message>
        <source>Текст документа отсутствует в базе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка открытия документа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1 программой, назначенной для него в системе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение документа отсутствует в базе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка открытия изображения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListComposer</name>
    <message>
        <source>Шаблоны</source>
        <translation type="unfinished">Templates</translation>
    </message>
    <message>
        <source>Консультации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Судебная практика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справочники</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые поступления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые документы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые документы за неделю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые документы за месяц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые документы за квартал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История открытия документов за сегодня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История открытия документов за неделю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История открытия документов за месяц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История открытия документов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListSortMenu</name>
    <message>
        <source>Статус</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation type="unfinished">Publisher</translation>
    </message>
    <message>
        <source>Название (укр.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название (рус.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. № МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата рег. в МЮ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рег. №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спец.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListWindows</name>
    <message>
        <source>Не удалось получить список документов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск не выполнен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот документ недоступен в данной версии программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ помещен в &quot;Личное&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось поместить документ в &quot;Личное&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаление ссылки на документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Удалить документы ?     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить документ из папки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось поместить документы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить документы из раздела.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainExtras</name>
    <message>
        <source>Ошибка открытия модуля презентации!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainMenus</name>
    <message>
        <source>Личное</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Личные документы</source>
        <translation>Personal documents</translation>
    </message>
    <message>
        <source>Каталог</source>
        <translation>Catalog</translation>
    </message>
    <message>
        <source>Тематический каталог</source>
        <translation>Subject catalog</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Издатели</source>
        <translation>Publishers</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Типы документов</source>
        <translation>Document types</translation>
    </message>
    <message>
        <source>Термины</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>Терминологический словарь</source>
        <translation>Dictionary of terms</translation>
    </message>
    <message>
        <source>Принятие</source>
        <translation>Adoption</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Справочник телефонов</source>
        <translation>Phone directory</translation>
    </message>
    <message>
        <source>Шаблоны</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Консульт.</source>
        <translation>Consult.</translation>
    </message>
    <message>
        <source>Суд</source>
        <translation>Court</translation>
    </message>
    <message>
        <source>Справ.</source>
        <translation>Refer.</translation>
    </message>
    <message>
        <source>Регионы</source>
        <translation>Regions</translation>
    </message>
    <message>
        <source>&amp;Каталог</source>
        <translation>&amp;Catalog</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Документ</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation>Export to Word</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Поиск в тексте</source>
        <translation>Find in text</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Увеличить размер шрифта</source>
        <translation>Larger font</translation>
    </message>
    <message>
        <source>Уменьшить размер шрифта</source>
        <translation>Smaller font</translation>
    </message>
    <message>
        <source>&amp;Поиск</source>
        <translation>Sea&amp;rch</translation>
    </message>
    <message>
        <source>Поиск документов</source>
        <translation>Search documents</translation>
    </message>
    <message>
        <source>Поиск в текущем перечне</source>
        <translation>Search in the current list</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Смена базы ...</source>
        <translation>Change base ...</translation>
    </message>
    <message>
        <source>Размещение базы данных</source>
        <translation>Location of the database</translation>
    </message>
    <message>
        <source>&amp;История</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Обновление</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Последние поступления</source>
        <translation>Latest arrivals</translation>
    </message>
    <message>
        <source>&amp;Окна</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <source>Закрыть все</source>
        <translation>Close all</translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>О программе ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Обновл.</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Режим 2х</source>
        <translation>2 panes</translation>
    </message>
    <message>
        <source>Режим 3х</source>
        <translation>3 panes</translation>
    </message>
    <message>
        <source>Переход в 2-х оконный режим</source>
        <translation>Switch to the two-pane mode</translation>
    </message>
    <message>
        <source>Переход в 3-х оконный режим</source>
        <translation>Switch to the three-pane mode</translation>
    </message>
    <message>
        <source>Базы</source>
        <translation>Bases</translation>
    </message>
    <message>
        <source>Смена базы</source>
        <translation>Change base</translation>
    </message>
    <message>
        <source>Личное (при запуске с CD недоступно)</source>
        <translation>Personal (not available when run from a CD)</translation>
    </message>
    <message>
        <source>Morvel-News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvel-Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Свойства документа</source>
        <translation>Document properties</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспресс-панель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Document list</translation>
    </message>
    <message>
        <source>Анонс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменения в данной версии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На досуге</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правила проведения обновлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекомендации по эффективному поиску</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Об&amp;новление</source>
        <translation>&amp;Update</translation>
    </message>
</context>
<context>
    <name>TNewsWindow</name>
    <message>
        <source>Новости</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новостей пока нет.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageWindows</name>
    <message>
        <source>Файл справки не доступен!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRelationGrid</name>
    <message>
        <source>Наименование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchCommands</name>
    <message>
        <source>Быстрый поиск: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск документов…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На Ваш запрос ничего не найдено:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSectionEditor</name>
    <message>
        <source>Даную ветку удалить невозможно</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел не найден: возможно, его уже удалили.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База данных не подключена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База данных не выдала номер нового раздела.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел нельзя переместить в него самого или в его подраздел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел нельзя скопировать в него самого или в его подраздел.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из этого списка документы не удаляются.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSectionSource</name>
    <message>
        <source>январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Личные папки</source>
        <translation>Personal folders</translation>
    </message>
</context>
<context>
    <name>TSectionTree</name>
    <message>
        <source>Переместить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished">Copy</translation>
    </message>
</context>
<context>
    <name>TStartup</name>
    <message>
        <source>Необходимо минимальное разрешение 800х600!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно получить доступ к временной папке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть базу. Выберите другую базу.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть базу личных папок %1.
Программа будет закрыта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найдено ни одного описания базы в папке %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть базу «%1».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TThemes</name>
    <message>
        <source>Стандартный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перспективный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светлый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плоский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Полосатый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линукс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Луна (тёмный)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Современный</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTreeEditCommands</name>
    <message>
        <source>Раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить подуровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить подраздел к разделу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переименовать раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поднять раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опустить раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На верхний уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переместить на верхний уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение не сохранено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавление раздела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавление подраздела к разделу:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить раздел?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Будут удалены разделов: %1, ссылок на документы: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Личные папки</source>
        <translation type="unfinished">Personal folders</translation>
    </message>
</context>
<context>
    <name>TTreePanel</name>
    <message>
        <source>Скрыть панель</source>
        <translation>Hide the panel</translation>
    </message>
    <message>
        <source>Отобразить панель</source>
        <translation>Show the panel</translation>
    </message>
    <message>
        <source>Терминологический словарь откроется здесь.</source>
        <translation>The dictionary of terms opens here.</translation>
    </message>
    <message>
        <source>Свернуть все</source>
        <translation>Collapse all</translation>
    </message>
    <message>
        <source>Развернуть все</source>
        <translation>Expand all</translation>
    </message>
    <message>
        <source>Режим дерева</source>
        <translation>Tree mode</translation>
    </message>
    <message>
        <source>Режим списка</source>
        <translation>List mode</translation>
    </message>
</context>
<context>
    <name>TTreeQuickSearch</name>
    <message>
        <source>Поиск:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск в дереве</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отобразить панель найденных разделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрыть панель найденных разделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найденные разделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раздел не найден!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateCommands</name>
    <message>
        <source>Доступны новые блоки обновления на сайте.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Блок: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество документов: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateDownloader</name>
    <message>
        <source>Ошибка загрузки файла: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало обновления.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверка на наличие обновлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ключа издателя для проверки списка блоков.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет данных от сервера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>список блоков слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список блоков blocks.php отвергнут: его подпись не подтверждает ключ издателя.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поврежден блок: %1 (в списке нет его SHA-256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно создать папку %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD5 не совпадает со списком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 не совпадает со списком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поврежден блок: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет блока с №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на месте файла не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер прислал не ту часть файла (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>невозможно записать %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл длиннее, чем сказано в списке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Невозможно переименовать %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateRun</name>
    <message>
        <source>Загрузка блока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загружен блок:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Блоки загружены; применить их к базе эта сборка не может.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновление завершено.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поврежден блок:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateServer</name>
    <message>
        <source>Неверный адрес сервера обновлений: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет ключа издателя для проверки списка блоков.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ключ издателя записан неверно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервер обновлений не задан (параметр UpdateServer).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewerCommands</name>
    <message>
        <source>Предыдущий документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий документ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скопировать выделенный текст в буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт документа в Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished">Print</translation>
    </message>
    <message>
        <source>Поиск текста в документе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить выделение поиска по тексту</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предыдущий найденный фрагмент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Следующий найденный фрагмент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>История просмотров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о документе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличить размер шрифта</source>
        <translation type="unfinished">Larger font</translation>
    </message>
    <message>
        <source>Уменьшить размер шрифта</source>
        <translation type="unfinished">Smaller font</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation type="unfinished">Copy</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation type="unfinished">Search</translation>
    </message>
    <message>
        <source>Отменить результат поиска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation type="unfinished">Export to Word</translation>
    </message>
    <message>
        <source>Экспорт выделенного фрагмента в Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть документ в отдельном окне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переход в 2-х оконный режим</source>
        <translation type="unfinished">Switch to the two-pane mode</translation>
    </message>
    <message>
        <source>Назад по странице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вперед по странице</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewerWindows</name>
    <message>
        <source>Текст документа недоступен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В системе файлам *%1 не назначено
ни одно приложение, сохранить файл на диск?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWindowBar</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TWordExport</name>
    <message>
        <source>Экспорт в Word</source>
        <translation type="unfinished">Export to Word</translation>
    </message>
    <message>
        <source>Документ сохранен в файле
%1

Программа, которая открывает такие файлы, не найдена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт документа...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст документа недоступен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось экспортировать документ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать файл в папке экспорта %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Документ добавлен в файл
%1
Если файл открыт, загрузите его заново.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelephoneCard</name>
    <message>
        <source>тел. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>факс. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В разделе нет записей.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TermCard</name>
    <message>
        <source>Термин:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Tovira Нормативная база вер. %1</source>
        <translation>Tovira Regulatory Base ver. %1</translation>
    </message>
</context>
<context>
    <name>UnusableBaseError</name>
    <message>
        <source>База не достроена: её построение было прервано (%1). Постройте базу заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>База повреждена: файл %1 не читается целиком.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
