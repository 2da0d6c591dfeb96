<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
        <source>Эта команда появится в следующей версии программы.</source>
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
        <source>Информация в Вашей базе устарела. По вопросам получения обновлений обращайтесь к поставщику.</source>
        <translation>The information in your base is out of date. Ask your supplier for updates.</translation>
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
        <source>Не удалось поместить документов: %1.</source>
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
        <translation>&amp;Search</translation>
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
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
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
        <source>&amp;Обновление</source>
        <translation>&amp;Update</translation>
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
        <source>Ошибка загрузки файла: %1</source>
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
    <message>
        <source>Нет блока с №</source>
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
