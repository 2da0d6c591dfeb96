<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>AdminRight</name>
    <message>
        <source>Сервер не ответил, кто подключён.</source>
        <translation>Сервер не відповів, хто підключений.</translation>
    </message>
    <message>
        <source>Пользователю %1 не предоставлена роль %2: изменять базу может только администратор.</source>
        <translation>Користувачеві %1 не надано роль %2: змінювати базу може лише адміністратор.</translation>
    </message>
    <message>
        <source>База открыта только для чтения.</source>
        <translation>Базу відкрито лише для читання.</translation>
    </message>
    <message>
        <source>Не удалось узнать права пользователя: %1</source>
        <translation>Не вдалося дізнатися права користувача: %1</translation>
    </message>
    <message>
        <source>База открыта не с локального диска: изменять её нельзя.</source>
        <translation>Базу відкрито не з локального диска: змінювати її не можна.</translation>
    </message>
    <message>
        <source>Файлы базы недоступны для записи этому пользователю.</source>
        <translation>Файли бази недоступні для запису цьому користувачеві.</translation>
    </message>
    <message>
        <source>База не открыта.</source>
        <translation>Базу не відкрито.</translation>
    </message>
    <message>
        <source>Изменять базу может только администратор.</source>
        <translation>Змінювати базу може лише адміністратор.</translation>
    </message>
</context>
<context>
    <name>BlockList</name>
    <message>
        <source>Неверная запись списка блоков: %1</source>
        <translation>Невірний запис списку блоків: %1</translation>
    </message>
    <message>
        <source>Недопустимое имя файла в списке блоков: %1</source>
        <translation>Неприпустиме ім&apos;я файлу в списку блоків: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInPages</name>
    <message>
        <source>Юмор</source>
        <translation>Гумор</translation>
    </message>
    <message>
        <source>Анонс</source>
        <translation>Анонс</translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Перелік документів</translation>
    </message>
    <message>
        <source>Экспресс-панель</source>
        <translation>Експрес-панель</translation>
    </message>
    <message>
        <source>Изменения в даной версии</source>
        <translation>Зміни в цій версії</translation>
    </message>
</context>
<context>
    <name>DocCard</name>
    <message>
        <source>Специальный</source>
        <translation>Спеціальний</translation>
    </message>
    <message>
        <source>Нормативный</source>
        <translation>Нормативний</translation>
    </message>
    <message>
        <source>Утративший силу</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Издатель:</source>
        <translation>Видавник:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Дата принятия:</source>
        <translation>Дата прийняття:</translation>
    </message>
    <message>
        <source>Рег. №:</source>
        <translation>Реєстр. №:</translation>
    </message>
    <message>
        <source>Дата рег. в МинЮсте:</source>
        <translation>Дата реєстр. у Мін&apos;юсті:</translation>
    </message>
    <message>
        <source>Рег. № МинЮста:</source>
        <translation>Реєстр. № Мін&apos;юсту:</translation>
    </message>
    <message>
        <source>Введен в действие:</source>
        <translation>Введено в дію:</translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Вид:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Введен взамен:</source>
        <translation>Введено замість:</translation>
    </message>
    <message>
        <source>Сведения об изменениях (дополнениях):</source>
        <translation>Відомості про зміни (доповнення):</translation>
    </message>
    <message>
        <source>Заменен (отменен):</source>
        <translation>Замінено (скасовано):</translation>
    </message>
    <message>
        <source>Примечания:</source>
        <translation>Примітки:</translation>
    </message>
    <message>
        <source>Наличие и номер хранения в фонде:</source>
        <translation>Наявність і номер зберігання у фонді:</translation>
    </message>
    <message>
        <source>Публикации:</source>
        <translation>Публікації:</translation>
    </message>
    <message>
        <source>Cсылки с документа</source>
        <translation>Посилання з документа</translation>
    </message>
    <message>
        <source>Cсылки на документ</source>
        <translation>Посилання на документ</translation>
    </message>
</context>
<context>
    <name>FirstBaseDialogs</name>
    <message>
        <source>В папке программы %1 пока нет ни одной базы.

Откройте папку, в которой лежит база, или создайте демонстрационную базу.</source>
        <translation>У папці програми %1 поки немає жодної бази.

Відкрийте папку, в якій лежить база, або створіть демонстраційну базу.</translation>
    </message>
    <message>
        <source>Открыть папку базы...</source>
        <translation>Відкрити папку бази...</translation>
    </message>
    <message>
        <source>Создать демонстрационную базу</source>
        <translation>Створити демонстраційну базу</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Папка базы</source>
        <translation>Папка бази</translation>
    </message>
    <message>
        <source>В папке %1 не найдена база.</source>
        <translation>У папці %1 не знайдено бази.</translation>
    </message>
    <message>
        <source>Создание демонстрационной базы...</source>
        <translation>Створення демонстраційної бази...</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Не удалось создать демонстрационную базу.</source>
        <translation>Не вдалося створити демонстраційну базу.</translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Название</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation>Дата прийняття</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Номер МЮ</source>
        <translation>Номер МЮ</translation>
    </message>
    <message>
        <source>Дата МЮ</source>
        <translation>Дата МЮ</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Нормативные</source>
        <translation>Нормативні</translation>
    </message>
    <message>
        <source>Специальные</source>
        <translation>Спеціальні</translation>
    </message>
</context>
<context>
    <name>TBaseSelection</name>
    <message>
        <source>Невозможно подключиться к базе данных:
  - По указанном расположении отсутствуют необходимые файлы
  - На указанном сервере не запущена необходимая служба доступа к базам данных Firebird</source>
        <translation>Неможливо підключитися до бази даних:
  - За вказаним розташуванням відсутні необхідні файли
  - На вказаному сервері не запущено необхідну службу доступу до баз даних Firebird</translation>
    </message>
</context>
<context>
    <name>TBlockApplier</name>
    <message>
        <source>Обработка блока:</source>
        <translation>Обробка блоку:</translation>
    </message>
    <message>
        <source>Нет блока с №</source>
        <translation>Немає блоку з №</translation>
    </message>
    <message>
        <source>Для выполнения операции недостаточно свободного места</source>
        <translation>Для виконання операції недостатньо вільного місця</translation>
    </message>
    <message>
        <source>Отработан блок:</source>
        <translation>Оброблено блок:</translation>
    </message>
    <message>
        <source>Обновление завершено.</source>
        <translation>Оновлення завершено.</translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation>Процес оновлення перервано!</translation>
    </message>
    <message>
        <source>Поврежден блок:</source>
        <translation>Пошкоджено блок:</translation>
    </message>
    <message>
        <source>Ошибка обновления!</source>
        <translation>Помилка оновлення!</translation>
    </message>
</context>
<context>
    <name>TBusyWindow</name>
    <message>
        <source>Подождите пожалуйста ...</source>
        <translation>Зачекайте, будь ласка ...</translation>
    </message>
</context>
<context>
    <name>TContentsPanel</name>
    <message>
        <source>Содержание</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Свернуть содержание</source>
        <translation>Згорнути зміст</translation>
    </message>
    <message>
        <source>Развернуть содержание</source>
        <translation>Розгорнути зміст</translation>
    </message>
    <message>
        <source>Скрыть содержание</source>
        <translation>Приховати зміст</translation>
    </message>
    <message>
        <source>Отобразить содержание</source>
        <translation>Показати зміст</translation>
    </message>
    <message>
        <source>Отсутствует содержание для данного документа</source>
        <translation>Зміст для цього документа відсутній</translation>
    </message>
</context>
<context>
    <name>TDocPropStore</name>
    <message>
        <source>База не приняла изменение, ничего не сохранено: %1</source>
        <translation>База не прийняла зміну, нічого не збережено: %1</translation>
    </message>
    <message>
        <source>не файл</source>
        <translation>не файл</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>файл занадто великий</translation>
    </message>
    <message>
        <source>не файл этой папки</source>
        <translation>не файл цієї папки</translation>
    </message>
    <message>
        <source>вне папки HTML-файла</source>
        <translation>поза папкою HTML-файлу</translation>
    </message>
    <message>
        <source>файла нет</source>
        <translation>файлу немає</translation>
    </message>
    <message>
        <source>не рисунок</source>
        <translation>не малюнок</translation>
    </message>
    <message>
        <source>Документы Word (*.doc *.rtf)</source>
        <translation>Документи Word (*.doc *.rtf)</translation>
    </message>
    <message>
        <source>Документы Excel (*.xls)</source>
        <translation>Документи Excel (*.xls)</translation>
    </message>
    <message>
        <source>Документы DJVU (*.djvu *.djv)</source>
        <translation>Документи DJVU (*.djvu *.djv)</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Текстовые документы (*.txt)</source>
        <translation>Текстові документи (*.txt)</translation>
    </message>
    <message>
        <source>Рисунки (*.jpg *.gif *.bmp)</source>
        <translation>Малюнки (*.jpg *.gif *.bmp)</translation>
    </message>
    <message>
        <source>Документы TIFF (*.tiff *.tif)</source>
        <translation>Документи TIFF (*.tiff *.tif)</translation>
    </message>
    <message>
        <source>Web-Страницы (*.html *.htm)</source>
        <translation>Web-сторінки (*.html *.htm)</translation>
    </message>
    <message>
        <source>Документа %1 нет в базе: ничего не сохранено.</source>
        <translation>Документа %1 немає в базі: нічого не збережено.</translation>
    </message>
    <message>
        <source>Действие документа отменено</source>
        <translation>Дію документа скасовано</translation>
    </message>
    <message>
        <source>Запись без документа (см. примечание)</source>
        <translation>Запис без документа (див. примітку)</translation>
    </message>
    <message>
        <source>Ошибка сохранения текста документа: %1 (%2)</source>
        <translation>Помилка збереження тексту документа: %1 (%2)</translation>
    </message>
    <message>
        <source>Ошибка сохранения текста документа: %1</source>
        <translation>Помилка збереження тексту документа: %1</translation>
    </message>
</context>
<context>
    <name>TDocumentListModel</name>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Утративший силу</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Ст.</source>
        <translation>Ст.</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Название (укр.)</source>
        <translation>Назва (укр.)</translation>
    </message>
    <message>
        <source>Название (рус.)</source>
        <translation>Назва (рос.)</translation>
    </message>
    <message>
        <source>Дата МЮ</source>
        <translation>Дата МЮ</translation>
    </message>
    <message>
        <source>Рег. № МЮ</source>
        <translation>Реєстр. № МЮ</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Рег. №</source>
        <translation>Реєстр. №</translation>
    </message>
    <message>
        <source>Спец.</source>
        <translation>Спец.</translation>
    </message>
</context>
<context>
    <name>TDocumentSectionsBox</name>
    <message>
        <source>Нет ссылок на тематический каталог</source>
        <translation>Немає посилань на тематичний каталог</translation>
    </message>
    <message>
        <source>Разделы каталога:</source>
        <translation>Розділи каталогу:</translation>
    </message>
    <message>
        <source>Двойной щелчок открывает раздел</source>
        <translation>Подвійне клацання відкриває розділ</translation>
    </message>
</context>
<context>
    <name>TDocumentStatus</name>
    <message>
        <source>Утративший силу</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Статус:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>с </source>
        <translation>з </translation>
    </message>
</context>
<context>
    <name>TF_About</name>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Центральный офис: Киев, тел. %1
Отдел обновлений: тел. %1, доб. 2
Дилеры в областных центрах: список на сайте %2</source>
        <translation>Центральний офіс: Київ, тел. %1
Відділ оновлень: тел. %1, дод. 2
Дилери в обласних центрах: список на сайті %2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TF_AddFolder</name>
    <message>
        <source>Имя:</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TF_DocProp</name>
    <message>
        <source>Web-Страница (HTML, HTM)</source>
        <translation>Web-сторінка (HTML, HTM)</translation>
    </message>
    <message>
        <source>Документ Word (DOC, RTF)</source>
        <translation>Документ Word (DOC, RTF)</translation>
    </message>
    <message>
        <source>Документ Excel (XLS)</source>
        <translation>Документ Excel (XLS)</translation>
    </message>
    <message>
        <source>Документ DJVU</source>
        <translation>Документ DJVU</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>Текстовый документ (TXT)</source>
        <translation>Текстовий документ (TXT)</translation>
    </message>
    <message>
        <source>Рисунок (JPG, GIF, BMP)</source>
        <translation>Малюнок (JPG, GIF, BMP)</translation>
    </message>
    <message>
        <source>Рисунок (TIFF)</source>
        <translation>Малюнок (TIFF)</translation>
    </message>
    <message>
        <source>Загрузить текст документа</source>
        <translation>Завантажити текст документа</translation>
    </message>
    <message>
        <source>Наименование украинское:</source>
        <translation>Назва українська:</translation>
    </message>
    <message>
        <source>Наименование русское:</source>
        <translation>Назва російська:</translation>
    </message>
    <message>
        <source>Номер минюста:</source>
        <translation>Номер Мін&apos;юсту:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Дата принятия:</source>
        <translation>Дата прийняття:</translation>
    </message>
    <message>
        <source>Дата минюста:</source>
        <translation>Дата Мін&apos;юсту:</translation>
    </message>
    <message>
        <source>Дата актуальности:</source>
        <translation>Дата актуальності:</translation>
    </message>
    <message>
        <source>Введен в действие:</source>
        <translation>Введено в дію:</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Актуальный</source>
        <translation>Актуальний</translation>
    </message>
    <message>
        <source>Специальный</source>
        <translation>Спеціальний</translation>
    </message>
    <message>
        <source>Наличие в базе</source>
        <translation>Наявність у базі</translation>
    </message>
    <message>
        <source>Номер в базе:</source>
        <translation>Номер у базі:</translation>
    </message>
    <message>
        <source>Тип текста документа</source>
        <translation>Тип тексту документа</translation>
    </message>
    <message>
        <source>Примечание:</source>
        <translation>Примітка:</translation>
    </message>
    <message>
        <source>Добавить запись</source>
        <translation>Додати запис</translation>
    </message>
    <message>
        <source>Отменить действие документа</source>
        <translation>Скасувати дію документа</translation>
    </message>
    <message>
        <source>Удалить запись</source>
        <translation>Видалити запис</translation>
    </message>
    <message>
        <source>Перетащите документы из списка в таблицу.</source>
        <translation>Перетягніть документи зі списку до таблиці.</translation>
    </message>
    <message>
        <source>Свойства документа %1</source>
        <translation>Властивості документа %1</translation>
    </message>
    <message>
        <source>Свойства документа</source>
        <translation>Властивості документа</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Заменяет</source>
        <translation>Замінює</translation>
    </message>
    <message>
        <source>Изменения и дополнения</source>
        <translation>Зміни та доповнення</translation>
    </message>
    <message>
        <source>Заменен на.../отменен</source>
        <translation>Замінено на.../скасовано</translation>
    </message>
    <message>
        <source>Поверх всех окон</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;Ок</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>С&amp;касувати</translation>
    </message>
    <message>
        <source>Изменения документа %1 не сохранены. Открыть документ %2 без них?</source>
        <translation>Зміни документа %1 не збережено. Відкрити документ %2 без них?</translation>
    </message>
    <message>
        <source>Не удалось прочитать документ %1: %2</source>
        <translation>Не вдалося прочитати документ %1: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать связи документа: %1</source>
        <translation>Не вдалося прочитати зв&apos;язки документа: %1</translation>
    </message>
    <message>
        <source>Удалить запись? Вы уверены?</source>
        <translation>Видалити запис? Ви впевнені?</translation>
    </message>
    <message>
        <source>Текст документа сохранён: рисунков записано %1, взято из базы %2.</source>
        <translation>Текст документа збережено: малюнків записано %1, узято з бази %2.</translation>
    </message>
    <message>
        <source>Не взяты ссылки на рисунки:</source>
        <translation>Не взято посилання на малюнки:</translation>
    </message>
</context>
<context>
    <name>TF_Exit</name>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Завершить работу с программой?</source>
        <translation>Завершити роботу з програмою?</translation>
    </message>
    <message>
        <source>Больше не спрашивать</source>
        <translation>Більше не запитувати</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>TF_GridForm</name>
    <message>
        <source>[%1 из %2] %3</source>
        <translation>[%1 з %2] %3</translation>
    </message>
    <message>
        <source>Удалить документ</source>
        <translation>Видалити документ</translation>
    </message>
    <message>
        <source>Перечень</source>
        <translation>Перелік</translation>
    </message>
    <message>
        <source>Сортировка</source>
        <translation>Сортування</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Столбцы</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Стандартный режим</source>
        <translation>Стандартний режим</translation>
    </message>
    <message>
        <source>Расширенный режим</source>
        <translation>Розширений режим</translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>Искать в:</source>
        <translation>Шукати в:</translation>
    </message>
    <message>
        <source>Названии</source>
        <translation>Назвах</translation>
    </message>
    <message>
        <source>Тексте</source>
        <translation>Тексті</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Расширенный поиск</source>
        <translation>Розширений пошук</translation>
    </message>
    <message>
        <source>В данном разделе нет документов.</source>
        <translation>У цьому розділі немає документів.</translation>
    </message>
    <message>
        <source>Сортировка списка…</source>
        <translation>Сортування списку…</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Остановить сортировку (Esc)</source>
        <translation>Зупинити сортування (Esc)</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation>Експорт до Word</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation>Помістити до &quot;Особисте&quot;</translation>
    </message>
    <message>
        <source>Свойства</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Перечень документов:</source>
        <translation>Перелік документів:</translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Перелік документів</translation>
    </message>
    <message>
        <source>Поиск в перечне</source>
        <translation>Пошук у переліку</translation>
    </message>
</context>
<context>
    <name>TF_HTMLViewer</name>
    <message>
        <source>Текст &quot;%1&quot; в документе не найден.</source>
        <translation>Текст &quot;%1&quot; у документі не знайдено.</translation>
    </message>
    <message>
        <source>Ошибка открытия документа</source>
        <translation>Помилка відкриття документа</translation>
    </message>
    <message>
        <source>Текст документа отсутствует в базе.</source>
        <translation>Текст документа відсутній у базі.</translation>
    </message>
    <message>
        <source>Текст документа %1 в базе повреждён.</source>
        <translation>Текст документа %1 у базі пошкоджено.</translation>
    </message>
    <message>
        <source>Не удалось напечатать документ.</source>
        <translation>Не вдалося надрукувати документ.</translation>
    </message>
    <message>
        <source>Документ помещен в &quot;Личное&quot;.</source>
        <translation>Документ поміщено до &quot;Особисте&quot;.</translation>
    </message>
    <message>
        <source>Не удалось поместить документ в &quot;Личное&quot;.</source>
        <translation>Не вдалося помістити документ до &quot;Особисте&quot;.</translation>
    </message>
    <message>
        <source>Не удалось открыть адрес %1.</source>
        <translation>Не вдалося відкрити адресу %1.</translation>
    </message>
    <message>
        <source>Документ отправляется на печать...</source>
        <translation>Документ надсилається на друк...</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Телефони</translation>
    </message>
    <message>
        <source>Страница документа</source>
        <translation>Сторінка документа</translation>
    </message>
</context>
<context>
    <name>TF_HelpWindow</name>
    <message>
        <source>Документация</source>
        <translation>Документація</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
</context>
<context>
    <name>TF_ImageView</name>
    <message>
        <source>Графическое изображение</source>
        <translation>Графічне зображення</translation>
    </message>
    <message>
        <source>По размеру окна</source>
        <translation>За розміром вікна</translation>
    </message>
</context>
<context>
    <name>TF_Info</name>
    <message>
        <source>&quot;Темы&quot;</source>
        <translation>&quot;Теми&quot;</translation>
    </message>
    <message>
        <source>В этом режиме дерево документов представляет 
собой каталог, в котором все документы 
упорядочены в зависимости от темы, которую 
они освещают. Таким образом, вы можете найти 
документы на интересующую вас тематику, не 
имея ни малейшего представления о его названии, 
типе, дате принятия и т.д.</source>
        <translation>У цьому режимі дерево документів являє 
собою каталог, у якому всі документи 
упорядковані залежно від теми, яку 
вони висвітлюють. Таким чином, ви можете знайти 
документи на тематику, що вас цікавить, не 
маючи найменшого уявлення про його назву, 
тип, дату прийняття тощо.</translation>
    </message>
    <message>
        <source>&quot;Тип&quot;</source>
        <translation>&quot;Тип&quot;</translation>
    </message>
    <message>
        <source>Данный режим позволяет работать с документами, 
упорядоченными по их типу. Выбирая подходящий тип 
документа (ГОСТ, СНиП, ЕНиР) Вы открываете перечень
документов данного типа. Выборка производится 
по всей нормативной базе.
</source>
        <translation>Цей режим дозволяє працювати з документами, 
упорядкованими за їх типом. Вибираючи відповідний тип 
документа (ГОСТ, СНиП, ЕНиР), Ви відкриваєте перелік
документів цього типу. Вибірка здійснюється 
по всій нормативній базі.
</translation>
    </message>
    <message>
        <source>&quot;Издатель&quot;</source>
        <translation>&quot;Видавець&quot;</translation>
    </message>
    <message>
        <source>Режим отображения документов &quot;Издатель&quot; предлагает 
перечень всех госорганов и других негосударственных 
учреждений-издателей нормативных актов. Выбирая 
издателя &quot;Держбудівництва та архітектури&quot; Вы получаете 
перечень всех документов данного органа за весь 
период его существования.</source>
        <translation>Режим відображення документів &quot;Видавець&quot; пропонує 
перелік усіх держорганів та інших недержавних 
установ-видавців нормативних актів. Вибираючи 
видавця &quot;Держбудівництва та архітектури&quot;, Ви отримуєте 
перелік усіх документів цього органу за весь 
період його існування.</translation>
    </message>
    <message>
        <source>&quot;Личные документы&quot;</source>
        <translation>&quot;Особисті документи&quot;</translation>
    </message>
    <message>
        <source>В папке &quot;Личное&quot; можно создавать свою базу документов 
для более быстрого и удобного доступа к ним. Для того, 
чтобы добавить документ в &quot;Личное&quot;, достаточно 
перетащить документ на данную панель или же выбрать 
пункт контекстного меню &quot;Поместить в &quot;Личное&quot;, находясь 
на наименовании конкретного документа.</source>
        <translation>У папці &quot;Особисте&quot; можна створювати свою базу документів 
для швидшого та зручнішого доступу до них. Для того 
щоб додати документ до &quot;Особистого&quot;, достатньо 
перетягнути документ на цю панель або ж вибрати 
пункт контекстного меню &quot;Помістити в &quot;Особисте&quot;, перебуваючи 
на найменуванні конкретного документа.</translation>
    </message>
    <message>
        <source>&quot;Термины&quot;</source>
        <translation>&quot;Терміни&quot;</translation>
    </message>
    <message>
        <source>Cловарь юридических и экономико-финансовых 
терминов позволяет найти официальное 
законодательное трактование нужного термина. 
В большинстве терминов имеется ссылка на 
нормативный документ, который вводит его толкование.</source>
        <translation>Словник юридичних та економіко-фінансових 
термінів дозволяє знайти офіційне 
законодавче тлумачення потрібного терміна. 
У більшості термінів є посилання на 
нормативний документ, який запроваджує його тлумачення.</translation>
    </message>
    <message>
        <source>&quot;Шаблоны&quot;</source>
        <translation>&quot;Шаблони&quot;</translation>
    </message>
    <message>
        <source>Раздел &quot;Шаблоны&quot; содержит более 500 типовых
форм и образцов документов. Здесь также 
имеются бланки первичных и отчетных 
бухгалтерских документов, большинства 
распространенных в Украине договоров, шаблоны 
уставных и процессуальных документов, заявлений, 
протоколов, контрактов, соглашений  и т.п.</source>
        <translation>Розділ &quot;Шаблони&quot; містить понад 500 типових
форм і зразків документів. Тут також 
є бланки первинних і звітних 
бухгалтерських документів, більшості 
поширених в Україні договорів, шаблони 
статутних і процесуальних документів, заяв, 
протоколів, контрактів, угод  тощо.</translation>
    </message>
    <message>
        <source>&quot;Консультации&quot;</source>
        <translation>&quot;Консультації&quot;</translation>
    </message>
    <message>
        <source>В модуле &quot;Консультации&quot; приводятся статьи 
и аналитические материалы на темы 
лицензирования, патентования, ведения 
бухгалтерского и налогового учетов и другие 
темы из лучших периодических изданий Украины.</source>
        <translation>У модулі &quot;Консультації&quot; наводяться статті 
та аналітичні матеріали на теми 
ліцензування, патентування, ведення 
бухгалтерського та податкового обліку та інші 
теми з найкращих періодичних видань України.</translation>
    </message>
    <message>
        <source>&quot;Судебные решения&quot;</source>
        <translation>&quot;Судові рішення&quot;</translation>
    </message>
    <message>
        <source>В данном разделе приводятся материалы 
судебных решений, выводов, постановлений 
взятые из реальных судебных дел, а также 
официальные нормативные акты высших 
судебных органов.</source>
        <translation>У цьому розділі наводяться матеріали 
судових рішень, висновків, постанов, 
взяті з реальних судових справ, а також 
офіційні нормативні акти вищих 
судових органів.</translation>
    </message>
    <message>
        <source>&quot;Справочник&quot;</source>
        <translation>&quot;Довідник&quot;</translation>
    </message>
    <message>
        <source>В этом разделе вы найдете нормативно-справочную 
информацию о финансовых показателях 
развития экономики Украины таких как: 
минимальная зарплата и необлагаемый минимум, 
ставки НБУ и курсы валют, классификаторы, 
типовые нормы и правила и многое другое.</source>
        <translation>У цьому розділі ви знайдете нормативно-довідкову 
інформацію про фінансові показники 
розвитку економіки України, такі як: 
мінімальна заробітна плата та неоподатковуваний мінімум, 
ставки НБУ та курси валют, класифікатори, 
типові норми та правила і багато іншого.</translation>
    </message>
    <message>
        <source>&quot;Поиск&quot;</source>
        <translation>&quot;Пошук&quot;</translation>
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
        <translation>За допомогою цієї функції здійснюється пошук
будь-яких документів у нормативній базі даних за 
будь-яким із реквізитів: найменування документа, 
слово(а) в документі, дата прийняття документа.
Існує можливість вибору конкретного типу 
документа (ГОСТ, СНиП тощо), видавця документа 
(Держбуд, Мінпромполітики тощо). 
Для докладного ознайомлення з цією функцією 
скористайтеся довідкою F1.
</translation>
    </message>
    <message>
        <source>&quot;Обновление&quot;</source>
        <translation>&quot;Оновлення&quot;</translation>
    </message>
    <message>
        <source>Модуль получения обновлений предназначен для внесения 
изменений и дополнений в базу данных программы. Вы 
можете получать обновления любым удобным способом: 
интернет, курьерская доставка и доставка по почте. 
Подробную информацию об условиях можно найти на нашем 
сайте &lt;%1&gt; или у партнеров.</source>
        <translation>Модуль отримання оновлень призначений для внесення 
змін і доповнень до бази даних програми. Ви 
можете отримувати оновлення будь-яким зручним способом: 
інтернет, кур&apos;єрська доставка та доставка поштою. 
Докладну інформацію про умови можна знайти на нашому 
сайті &lt;%1&gt; або в партнерів.</translation>
    </message>
    <message>
        <source>&quot;Режим&quot;</source>
        <translation>&quot;Режим&quot;</translation>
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
        <translation>Перемикання режиму роботи з 2-віконного (відображаються 
дерева розділів і перелік документів) на 3-віконний 
(дерева, перелік документів і відкритий поточний документ). 
3-віконний режим найзручніший під час роботи на 
продуктивних комп&apos;ютерах і за роздільної здатності монітора 
1024х768, а також дає змогу найефективніше 
використовувати площу екрана й заощаджувати ваш час 
завдяки функції попереднього перегляду документа 
без його повного відкриття.</translation>
    </message>
    <message>
        <source>&quot;Разработчик&quot;</source>
        <translation>&quot;Розробник&quot;</translation>
    </message>
    <message>
        <source>Тел.: %1
Сайт: %2
E-mail: %3</source>
        <translation>Тел.: %1
Сайт: %2
E-mail: %3</translation>
    </message>
    <message>
        <source>&quot;Принятие&quot;</source>
        <translation>&quot;Прийняття&quot;</translation>
    </message>
    <message>
        <source>В данном режиме представлен перечень 
документов отображенных по дате принятия, 
который представляет собой хронологическое 
дерево годов и месяцев.</source>
        <translation>У цьому режимі подано перелік 
документів, відображених за датою прийняття, 
який являє собою хронологічне 
дерево років і місяців.</translation>
    </message>
    <message>
        <source>&quot;Справочник телефонов&quot;</source>
        <translation>&quot;Довідник телефонів&quot;</translation>
    </message>
    <message>
        <source>Данный раздел содержит список действующих телефонов 
органов власти, а также юридических организаций и учреждений
</source>
        <translation>Цей розділ містить список чинних телефонів 
органів влади, а також юридичних організацій і установ
</translation>
    </message>
    <message>
        <source>&quot;Региональное законодательство&quot;</source>
        <translation>&quot;Регіональне законодавство&quot;</translation>
    </message>
    <message>
        <source>В этом режиме дерево документов представляет 
собой каталог, в котором все документы 
упорядочены в зависимости от региона и темы, которую 
они освещают. Таким образом, вы можете найти 
документы на интересующую вас тематику, не 
имея ни малейшего представления о его названии, 
типе, дате принятия и т.д.</source>
        <translation>У цьому режимі дерево документів являє 
собою каталог, у якому всі документи 
упорядковані залежно від регіону й теми, яку 
вони висвітлюють. Таким чином, ви можете знайти 
документи на тематику, що вас цікавить, не 
маючи найменшого уявлення про його назву, 
тип, дату прийняття тощо.</translation>
    </message>
    <message>
        <source>&quot;Смена базы&quot;</source>
        <translation>&quot;Зміна бази&quot;</translation>
    </message>
    <message>
        <source>С помощью данной кнопки Вы можете выбирать активную 
нормативную базу данных, с которой производится работа. 
Наименование выбранной нормативной базы данных 
отображается на заголовке программы.</source>
        <translation>За допомогою цієї кнопки Ви можете вибирати активну 
нормативну базу даних, з якою ведеться робота. 
Найменування вибраної нормативної бази даних 
відображається в заголовку програми.</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Работа производится в режиме запуска с CD.
Невозможно производить поиск по тексту документа и вносить обновления.
Для того чтобы данные функции были доступны, Вам необходимо произвести установку программы.
</source>
        <translation>Робота ведеться в режимі запуску з CD.
Неможливо виконувати пошук за текстом документа та вносити оновлення.
Для того щоб ці функції були доступні, Вам необхідно встановити програму.
</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Закрыть и больше не отображать</source>
        <translation>Закрити й більше не відображати</translation>
    </message>
</context>
<context>
    <name>TF_Main</name>
    <message>
        <source>Эта функция появится в следующих версиях.</source>
        <translation>Ця функція з&apos;явиться в наступних версіях.</translation>
    </message>
    <message>
        <source>Подождите, идёт загрузка...</source>
        <translation>Зачекайте, триває завантаження...</translation>
    </message>
    <message>
        <source>Документов в базе: %1</source>
        <translation>Документів у базі: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть выбранную базу. Продолжается работа с прежней базой.</source>
        <translation>Не вдалося відкрити вибрану базу. Робота триває з попередньою базою.</translation>
    </message>
    <message>
        <source>Подключение к базе утеряно. Перезапустите программный комплекс.</source>
        <translation>Підключення до бази втрачено. Перезапустіть програмний комплекс.</translation>
    </message>
    <message>
        <source>Включите «Администрирование базы даных» в параметрах.</source>
        <translation>Увімкніть «Адміністрування бази даних» у параметрах.</translation>
    </message>
    <message>
        <source>Документа %1 нет в базе.</source>
        <translation>Документа %1 немає в базі.</translation>
    </message>
    <message>
        <source>Окна документов</source>
        <translation>Вікна документів</translation>
    </message>
    <message>
        <source>Панель окон</source>
        <translation>Панель вікон</translation>
    </message>
    <message>
        <source>Дерево разделов</source>
        <translation>Дерево розділів</translation>
    </message>
</context>
<context>
    <name>TF_MessageBox</name>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>TF_OldBase</name>
    <message>
        <source>Нормативная база</source>
        <translation>Нормативна база</translation>
    </message>
    <message>
        <source>Информация в Вашей базе устарела. </source>
        <translation>Інформація у Вашій базі застаріла. </translation>
    </message>
    <message>
        <source>По вопросам получения обновлений обращайтесь </source>
        <translation>З питань отримання оновлень звертайтеся </translation>
    </message>
    <message>
        <source>по  тел. </source>
        <translation>за  тел. </translation>
    </message>
    <message>
        <source>или на сайт:</source>
        <translation>або на сайт:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TF_Search</name>
    <message>
        <source>Вся база</source>
        <translation>Уся база</translation>
    </message>
    <message>
        <source>Нормативная база</source>
        <translation>Нормативна база</translation>
    </message>
    <message>
        <source>Консультации</source>
        <translation>Консультації</translation>
    </message>
    <message>
        <source>Судебные решения</source>
        <translation>Судові рішення</translation>
    </message>
    <message>
        <source>Справочники</source>
        <translation>Довідники</translation>
    </message>
    <message>
        <source>Шаблоны и бланки документов</source>
        <translation>Шаблони та бланки документів</translation>
    </message>
    <message>
        <source>Регионы</source>
        <translation>Регіони</translation>
    </message>
    <message>
        <source>Текущий перечень документов</source>
        <translation>Поточний перелік документів</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Стандартная форма поиска</source>
        <translation>Стандартна форма пошуку</translation>
    </message>
    <message>
        <source>Расширенная форма поиска</source>
        <translation>Розширена форма пошуку</translation>
    </message>
    <message>
        <source>Типы документов:</source>
        <translation>Типи документів:</translation>
    </message>
    <message>
        <source>Издатели:</source>
        <translation>Видавці:</translation>
    </message>
    <message>
        <source>&amp;Очистить</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>&amp;Предыдущий</source>
        <translation>&amp;Попередній</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Слова</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Словосочетание</source>
        <translation>Словосполучення</translation>
    </message>
    <message>
        <source>Все слова</source>
        <translation>Усі слова</translation>
    </message>
    <message>
        <source>Одно со слов</source>
        <translation>Одне зі слів</translation>
    </message>
    <message>
        <source>укр.</source>
        <translation>укр.</translation>
    </message>
    <message>
        <source>рус.</source>
        <translation>рос.</translation>
    </message>
    <message>
        <source>Примечание: для поиска можно задавать несколько слов, разделив их пробелом или &quot;+&quot;, например, &quot;захист від+пожеж&quot;. Внимание!  При поиске по словам следует учитывать, что большинство документов представлено на украинском языке.</source>
        <translation>Примітка: для пошуку можна задавати кілька слів, розділивши їх пропуском або &quot;+&quot;, наприклад, &quot;захист від+пожеж&quot;. Увага!  Під час пошуку за словами слід враховувати, що більшість документів представлено українською мовою.</translation>
    </message>
    <message>
        <source>Исключить документы, вносящие изменения</source>
        <translation>Виключити документи, що вносять зміни</translation>
    </message>
    <message>
        <source>В названии:</source>
        <translation>У назві:</translation>
    </message>
    <message>
        <source>Язык названия:</source>
        <translation>Мова назви:</translation>
    </message>
    <message>
        <source>В тексте:</source>
        <translation>У тексті:</translation>
    </message>
    <message>
        <source>Область поиска:</source>
        <translation>Область пошуку:</translation>
    </message>
    <message>
        <source>Принятие</source>
        <translation>Прийняття</translation>
    </message>
    <message>
        <source>По рег.номеру</source>
        <translation>За реєстр.номером</translation>
    </message>
    <message>
        <source>Регистрационный номер:</source>
        <translation>Реєстраційний номер:</translation>
    </message>
    <message>
        <source>по:</source>
        <translation>по:</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>очистити</translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation>Дата прийняття</translation>
    </message>
    <message>
        <source>с:</source>
        <translation>з:</translation>
    </message>
    <message>
        <source>Поиск в списке</source>
        <translation>Пошук у списку</translation>
    </message>
    <message>
        <source>Выделить</source>
        <translation>Виділити</translation>
    </message>
    <message>
        <source>Снять выделение</source>
        <translation>Зняти виділення</translation>
    </message>
    <message>
        <source>Очистить все</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Шаблоны поиска:</source>
        <translation>Шаблони пошуку:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Сохранить шаблон</source>
        <translation>Зберегти шаблон</translation>
    </message>
    <message>
        <source>Удалить шаблон</source>
        <translation>Видалити шаблон</translation>
    </message>
    <message>
        <source>Дата регистр. в Минюсте:</source>
        <translation>Дата реєстр. у Мін&apos;юсті:</translation>
    </message>
    <message>
        <source>Номер регистр. в Минюсте:</source>
        <translation>Номер реєстр. у Мін&apos;юсті:</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Действующий</source>
        <translation>Чинний</translation>
    </message>
    <message>
        <source>Утратил действие</source>
        <translation>Втратив чинність</translation>
    </message>
    <message>
        <source>Не вступил в силу</source>
        <translation>Не набрав чинності</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Нормативные</source>
        <translation>Нормативні</translation>
    </message>
    <message>
        <source>Специальные</source>
        <translation>Спеціальні</translation>
    </message>
    <message>
        <source>Тип документа (нормативный/специальный)</source>
        <translation>Тип документа (нормативний/спеціальний)</translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation>Під час запуску з CD недоступно</translation>
    </message>
    <message>
        <source>Условия поиска не заданы</source>
        <translation>Умови пошуку не задано</translation>
    </message>
    <message>
        <source>Шаблон сохранен c именем:</source>
        <translation>Шаблон збережено з ім&apos;ям:</translation>
    </message>
    <message>
        <source>Выберите или введите название шаблона, который нужно удалить.</source>
        <translation>Виберіть або введіть назву шаблону, який потрібно видалити.</translation>
    </message>
    <message>
        <source>Шаблона с таким названием нет.</source>
        <translation>Шаблону з такою назвою немає.</translation>
    </message>
    <message>
        <source>Удалить шаблон поиска &quot;%1&quot;?</source>
        <translation>Видалити шаблон пошуку &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>TF_SearchNotFound</name>
    <message>
        <source>На Ваш запрос ничего не найдено:</source>
        <translation>За Вашим запитом нічого не знайдено:</translation>
    </message>
    <message>
        <source>В данном разделе документ:</source>
        <translation>У цьому розділі документ:</translation>
    </message>
    <message>
        <source>не найден.</source>
        <translation>не знайдено.</translation>
    </message>
    <message>
        <source>Попробуйте провести поиск по всей базе.</source>
        <translation>Спробуйте провести пошук по всій базі.</translation>
    </message>
    <message>
        <source>Перейти на форму поиска.</source>
        <translation>Перейти до форми пошуку.</translation>
    </message>
    <message>
        <source>Воспользуйтесь нашими</source>
        <translation>Скористайтеся нашими</translation>
    </message>
    <message>
        <source>рекомендациями</source>
        <translation>рекомендаціями</translation>
    </message>
    <message>
        <source>для более эффективного поиска.</source>
        <translation>для ефективнішого пошуку.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TF_SelectBase</name>
    <message>
        <source>Смена базы</source>
        <translation>Зміна бази</translation>
    </message>
    <message>
        <source>Автоматически подключать выбранную базу при запуске</source>
        <translation>Автоматично підключати вибрану базу під час запуску</translation>
    </message>
    <message>
        <source>Изменить путь к базе</source>
        <translation>Змінити шлях до бази</translation>
    </message>
    <message>
        <source>Ок</source>
        <translation>Ок</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TF_SetNetFolder</name>
    <message>
        <source>Выбрать папку</source>
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>Размещение базы данных</source>
        <translation>Розміщення бази даних</translation>
    </message>
    <message>
        <source>Укажите папку размещения базы данных</source>
        <translation>Вкажіть папку розміщення бази даних</translation>
    </message>
    <message>
        <source>Наименование базы данных</source>
        <translation>Найменування бази даних</translation>
    </message>
    <message>
        <source>Описание базы данных</source>
        <translation>Опис бази даних</translation>
    </message>
    <message>
        <source>Путь к папке размещения базы данных</source>
        <translation>Шлях до папки розміщення бази даних</translation>
    </message>
    <message>
        <source>Не показывать при следующем запуске</source>
        <translation>Не показувати під час наступного запуску</translation>
    </message>
    <message>
        <source>&amp;Ок</source>
        <translation>&amp;Ок</translation>
    </message>
    <message>
        <source>О&amp;тменить</source>
        <translation>С&amp;касувати</translation>
    </message>
</context>
<context>
    <name>TF_Settings</name>
    <message>
        <source>Обычный текст</source>
        <translation>Звичайний текст</translation>
    </message>
    <message>
        <source>Найденный текст</source>
        <translation>Знайдений текст</translation>
    </message>
    <message>
        <source>Черный</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Темно-красный</source>
        <translation>Темно-червоний</translation>
    </message>
    <message>
        <source>Зеленый</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Оливковый</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Темно-синий</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Фиолетовый</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Сине-зеленый</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Серый</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Серебристый</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Красный</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Салатовый</source>
        <translation>Салатовий</translation>
    </message>
    <message>
        <source>Желтый</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Синий</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Розовый</source>
        <translation>Рожевий</translation>
    </message>
    <message>
        <source>Голубой</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Белый</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Васильковый</source>
        <translation>Волошковий</translation>
    </message>
    <message>
        <source>Предыдущий документ:</source>
        <translation>Попередній документ:</translation>
    </message>
    <message>
        <source>Следующий документ:</source>
        <translation>Наступний документ:</translation>
    </message>
    <message>
        <source>Копировать выделенный текст:</source>
        <translation>Копіювати виділений текст:</translation>
    </message>
    <message>
        <source>Экспорт в Word:</source>
        <translation>Експорт у Word:</translation>
    </message>
    <message>
        <source>Печать:</source>
        <translation>Друк:</translation>
    </message>
    <message>
        <source>Поиск:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>Предыдущий найденный фрагмент:</source>
        <translation>Попередній знайдений фрагмент:</translation>
    </message>
    <message>
        <source>Следующий найденный фрагмент:</source>
        <translation>Наступний знайдений фрагмент:</translation>
    </message>
    <message>
        <source>История просмотра документов:</source>
        <translation>Історія перегляду документів:</translation>
    </message>
    <message>
        <source>Информация о документе:</source>
        <translation>Інформація про документ:</translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation>Помістити в &quot;Особисте&quot;</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Документ</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Горячие клавиши</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Принять параметры</source>
        <translation>Прийняти параметри</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Отменить изменения</source>
        <translation>Скасувати зміни</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Восстановить значения по умолчанию</source>
        <translation>Відновити значення за замовчуванням</translation>
    </message>
    <message>
        <source>Вид интерфейса:</source>
        <translation>Вигляд інтерфейсу:</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Украинский</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Подтверждение выхода из программы</source>
        <translation>Підтвердження виходу з програми</translation>
    </message>
    <message>
        <source>Отображать панель быстрого поиска</source>
        <translation>Показувати панель швидкого пошуку</translation>
    </message>
    <message>
        <source>Отображать диалог выбора папки базы</source>
        <translation>Показувати діалог вибору папки бази</translation>
    </message>
    <message>
        <source>Администрирование базы даных</source>
        <translation>Адміністрування бази даних</translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation>При запуску з CD недоступно</translation>
    </message>
    <message>
        <source>Отображать скрытые разделы</source>
        <translation>Показувати приховані розділи</translation>
    </message>
    <message>
        <source>Сортировка дерева по наименованию</source>
        <translation>Сортування дерева за найменуванням</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>Цвет текста</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Цвет найденного фрагмента</source>
        <translation>Колір знайденого фрагмента</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Колір фону</translation>
    </message>
    <message>
        <source>Фоновый рисунок</source>
        <translation>Фоновий малюнок</translation>
    </message>
    <message>
        <source>В 3-х оконном режиме открывать ссылки в новом окне</source>
        <translation>У 3-віконному режимі відкривати посилання в новому вікні</translation>
    </message>
    <message>
        <source>Предварительный  просмотр:</source>
        <translation>Попередній  перегляд:</translation>
    </message>
    <message>
        <source>Если в Word открыт ранее экспортированый документ, то:</source>
        <translation>Якщо у Word відкрито раніше експортований документ, то:</translation>
    </message>
    <message>
        <source>Всегда экспортировать в открытый документ</source>
        <translation>Завжди експортувати у відкритий документ</translation>
    </message>
    <message>
        <source>Всегда экспортировать в новый документ</source>
        <translation>Завжди експортувати в новий документ</translation>
    </message>
    <message>
        <source>Всегда спрашивать</source>
        <translation>Завжди питати</translation>
    </message>
    <message>
        <source>При экспорте фрагмента документа в Word вставлять информацию о документе</source>
        <translation>При експорті фрагмента документа у Word вставляти інформацію про документ</translation>
    </message>
    <message>
        <source>При тёмном виде интерфейса документы в цветах по умолчанию (черный текст на белом фоне) показываются в тёмных цветах.</source>
        <translation>У темному вигляді інтерфейсу документи в кольорах за замовчуванням (чорний текст на білому тлі) показуються в темних кольорах.</translation>
    </message>
    <message>
        <source>Открывать при запуске документы, открытые при выходе</source>
        <translation>Відкривати під час запуску документи, відкриті під час виходу</translation>
    </message>
</context>
<context>
    <name>TF_Splash</name>
    <message>
        <source>Версия </source>
        <translation>Версія </translation>
    </message>
</context>
<context>
    <name>TF_TextSearch</name>
    <message>
        <source>Поиск в тексте</source>
        <translation>Пошук у тексті</translation>
    </message>
    <message>
        <source>Искать текст:</source>
        <translation>Шукати текст:</translation>
    </message>
    <message>
        <source>Искать по номеру статьи:</source>
        <translation>Шукати за номером статті:</translation>
    </message>
    <message>
        <source>С учетом регистра</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TF_Update</name>
    <message>
        <source>Обновление</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>База актуальная на:</source>
        <translation>База актуальна на:</translation>
    </message>
    <message>
        <source>Документов в базе:</source>
        <translation>Документів у базі:</translation>
    </message>
    <message>
        <source>Последний обработанный блок:</source>
        <translation>Останній оброблений блок:</translation>
    </message>
    <message>
        <source>Интернет</source>
        <translation>Інтернет</translation>
    </message>
    <message>
        <source>Локально</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Сервер</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Доступно</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Количество новых документов:</source>
        <translation>Кількість нових документів:</translation>
    </message>
    <message>
        <source>Дата актуальности обновления:</source>
        <translation>Дата актуальності оновлення:</translation>
    </message>
    <message>
        <source>Максимальный номер блока: </source>
        <translation>Максимальний номер блоку: </translation>
    </message>
    <message>
        <source>Объем обновления для получения:</source>
        <translation>Обсяг оновлення для отримання:</translation>
    </message>
    <message>
        <source>Если у Вас возникли проблемы с автоматическим получением обновлений, Вы можете скачать их с нашего сайта:</source>
        <translation>Якщо у Вас виникли проблеми з автоматичним отриманням оновлень, Ви можете завантажити їх з нашого сайту:</translation>
    </message>
    <message>
        <source>Использовать прокси-сервер</source>
        <translation>Використовувати проксі-сервер</translation>
    </message>
    <message>
        <source>Сервер:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Вход на прокси-сервер по имени и паролю</source>
        <translation>Вхід на проксі-сервер за ім&apos;ям і паролем</translation>
    </message>
    <message>
        <source>Логин:</source>
        <translation>Логін:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Получить настройки из Internet Explorer</source>
        <translation>Отримати налаштування з Internet Explorer</translation>
    </message>
    <message>
        <source>Файлы обновления расположены в папке:</source>
        <translation>Файли оновлення розташовані в папці:</translation>
    </message>
    <message>
        <source>Краткая инструкция обновления:</source>
        <translation>Коротка інструкція оновлення:</translation>
    </message>
    <message>
        <source>1. Указать расположение блоков обновления</source>
        <translation>1. Вказати розташування блоків оновлення</translation>
    </message>
    <message>
        <source>2. Для выполнения обновления нажать кнопку Обновить</source>
        <translation>2. Для виконання оновлення натиснути кнопку Оновити</translation>
    </message>
    <message>
        <source>Общий:</source>
        <translation>Загальний:</translation>
    </message>
    <message>
        <source>Текущий:</source>
        <translation>Поточний:</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Прекратить</source>
        <translation>Припинити</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>При запуске с CD недоступно</source>
        <translation>Під час запуску з CD недоступно</translation>
    </message>
    <message>
        <source>Выбрать папку</source>
        <translation>Вибрати папку</translation>
    </message>
    <message>
        <source>Кб</source>
        <translation>Кб</translation>
    </message>
    <message>
        <source>Ошибка обновления!</source>
        <translation>Помилка оновлення!</translation>
    </message>
    <message>
        <source>Обновление завершено!</source>
        <translation>Оновлення завершено!</translation>
    </message>
</context>
<context>
    <name>TF_WordExportQuestion</name>
    <message>
        <source>Экспорт в Word</source>
        <translation>Експорт до Word</translation>
    </message>
    <message>
        <source>Существует открытый документ Word:
%1
Экспортировать в:</source>
        <translation>Існує відкритий документ Word:
%1
Експортувати до:</translation>
    </message>
    <message>
        <source>Открытый</source>
        <translation>Відкритий</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Всегда поступать таким образом</source>
        <translation>Завжди діяти таким чином</translation>
    </message>
</context>
<context>
    <name>TFileBodyOpener</name>
    <message>
        <source>Текст документа отсутствует в базе.</source>
        <translation>Текст документа відсутній у базі.</translation>
    </message>
    <message>
        <source>Ошибка открытия документа</source>
        <translation>Помилка відкриття документа</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1 программой, назначенной для него в системе.</source>
        <translation>Не вдалося відкрити файл %1 програмою, призначеною для нього в системі.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл %1: %2</source>
        <translation>Не вдалося зберегти файл %1: %2</translation>
    </message>
    <message>
        <source>Изображение документа отсутствует в базе.</source>
        <translation>Зображення документа відсутнє в базі.</translation>
    </message>
    <message>
        <source>Ошибка открытия изображения</source>
        <translation>Помилка відкриття зображення</translation>
    </message>
</context>
<context>
    <name>TListComposer</name>
    <message>
        <source>Шаблоны</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>Консультации</source>
        <translation>Консультації</translation>
    </message>
    <message>
        <source>Судебная практика</source>
        <translation>Судова практика</translation>
    </message>
    <message>
        <source>Справочники</source>
        <translation>Довідники</translation>
    </message>
    <message>
        <source>Новые поступления</source>
        <translation>Нові надходження</translation>
    </message>
    <message>
        <source>Новые документы</source>
        <translation>Нові документи</translation>
    </message>
    <message>
        <source>Новые документы за неделю</source>
        <translation>Нові документи за тиждень</translation>
    </message>
    <message>
        <source>Новые документы за месяц</source>
        <translation>Нові документи за місяць</translation>
    </message>
    <message>
        <source>Новые документы за квартал</source>
        <translation>Нові документи за квартал</translation>
    </message>
    <message>
        <source>История открытия документов за сегодня</source>
        <translation>Історія відкриття документів за сьогодні</translation>
    </message>
    <message>
        <source>История открытия документов за неделю</source>
        <translation>Історія відкриття документів за тиждень</translation>
    </message>
    <message>
        <source>История открытия документов за месяц</source>
        <translation>Історія відкриття документів за місяць</translation>
    </message>
    <message>
        <source>История открытия документов</source>
        <translation>Історія відкриття документів</translation>
    </message>
    <message>
        <source>Изменения</source>
        <translation>Зміни</translation>
    </message>
</context>
<context>
    <name>TListSortMenu</name>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Название (укр.)</source>
        <translation>Назва (укр.)</translation>
    </message>
    <message>
        <source>Название (рус.)</source>
        <translation>Назва (рос.)</translation>
    </message>
    <message>
        <source>Рег. № МЮ</source>
        <translation>Реєстр. № МЮ</translation>
    </message>
    <message>
        <source>Дата рег. в МЮ</source>
        <translation>Дата реєстр. в МЮ</translation>
    </message>
    <message>
        <source>Рег. №</source>
        <translation>Реєстр. №</translation>
    </message>
    <message>
        <source>Дата принятия</source>
        <translation>Дата прийняття</translation>
    </message>
    <message>
        <source>Спец.</source>
        <translation>Спец.</translation>
    </message>
</context>
<context>
    <name>TListWindows</name>
    <message>
        <source>Не удалось получить список документов.</source>
        <translation>Не вдалося отримати список документів.</translation>
    </message>
    <message>
        <source>Поиск не выполнен.</source>
        <translation>Пошук не виконано.</translation>
    </message>
    <message>
        <source>Этот документ недоступен в данной версии программы.</source>
        <translation>Цей документ недоступний у цій версії програми.</translation>
    </message>
    <message>
        <source>Документ помещен в &quot;Личное&quot;.</source>
        <translation>Документ поміщено до &quot;Особисте&quot;.</translation>
    </message>
    <message>
        <source>Не удалось поместить документ в &quot;Личное&quot;.</source>
        <translation>Не вдалося помістити документ до &quot;Особисте&quot;.</translation>
    </message>
    <message>
        <source>Удаление ссылки на документ</source>
        <translation>Видалення посилання на документ</translation>
    </message>
    <message>
        <source>     Удалить документы ?     </source>
        <translation>     Видалити документи ?     </translation>
    </message>
    <message>
        <source>Не удалось удалить документ из папки.</source>
        <translation>Не вдалося видалити документ із папки.</translation>
    </message>
    <message>
        <source>Не удалось поместить документы.</source>
        <translation>Не вдалося помістити документи.</translation>
    </message>
    <message>
        <source>Не удалось удалить документы из раздела.</source>
        <translation>Не вдалося видалити документи з розділу.</translation>
    </message>
</context>
<context>
    <name>TMainExtras</name>
    <message>
        <source>Ошибка открытия модуля презентации!</source>
        <translation>Помилка відкриття модуля презентації!</translation>
    </message>
</context>
<context>
    <name>TMainMenus</name>
    <message>
        <source>&amp;Каталог</source>
        <translation>&amp;Каталог</translation>
    </message>
    <message>
        <source>Тематический каталог</source>
        <translation>Тематичний каталог</translation>
    </message>
    <message>
        <source>Типы документов</source>
        <translation>Типи документів</translation>
    </message>
    <message>
        <source>Издатели</source>
        <translation>Видавці</translation>
    </message>
    <message>
        <source>Принятие</source>
        <translation>Прийняття</translation>
    </message>
    <message>
        <source>Личное</source>
        <translation>Особисте</translation>
    </message>
    <message>
        <source>Справочник телефонов</source>
        <translation>Довідник телефонів</translation>
    </message>
    <message>
        <source>Терминологический словарь</source>
        <translation>Термінологічний словник</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>&amp;Документ</source>
        <translation>&amp;Документ</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation>Експорт до Word</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Поиск в тексте</source>
        <translation>Пошук у тексті</translation>
    </message>
    <message>
        <source>История</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Увеличить размер шрифта</source>
        <translation>Збільшити розмір шрифту</translation>
    </message>
    <message>
        <source>Уменьшить размер шрифта</source>
        <translation>Зменшити розмір шрифту</translation>
    </message>
    <message>
        <source>&amp;Поиск</source>
        <translation>&amp;Пошук</translation>
    </message>
    <message>
        <source>Поиск документов</source>
        <translation>Пошук документів</translation>
    </message>
    <message>
        <source>Поиск в текущем перечне</source>
        <translation>Пошук у поточному переліку</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Сервіс</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Смена базы ...</source>
        <translation>Зміна бази ...</translation>
    </message>
    <message>
        <source>Размещение базы данных</source>
        <translation>Розміщення бази даних</translation>
    </message>
    <message>
        <source>&amp;История</source>
        <translation>&amp;Історія</translation>
    </message>
    <message>
        <source>Сегодня</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Тиждень</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Обновление</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Последние поступления</source>
        <translation>Останні надходження</translation>
    </message>
    <message>
        <source>&amp;Окна</source>
        <translation>&amp;Вікна</translation>
    </message>
    <message>
        <source>Закрыть все</source>
        <translation>Закрити всі</translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation>Дові&amp;дка</translation>
    </message>
    <message>
        <source>О программе ...</source>
        <translation>Про програму ...</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Обновл.</source>
        <translation>Оновл.</translation>
    </message>
    <message>
        <source>Обновления</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Режим 2х</source>
        <translation>Режим 2х</translation>
    </message>
    <message>
        <source>Режим 3х</source>
        <translation>Режим 3х</translation>
    </message>
    <message>
        <source>Переход в 2-х оконный режим</source>
        <translation>Перехід у 2-віконний режим</translation>
    </message>
    <message>
        <source>Переход в 3-х оконный режим</source>
        <translation>Перехід у 3-віконний режим</translation>
    </message>
    <message>
        <source>Базы</source>
        <translation>Бази</translation>
    </message>
    <message>
        <source>Смена базы</source>
        <translation>Зміна бази</translation>
    </message>
    <message>
        <source>Личное (при запуске с CD недоступно)</source>
        <translation>Особисте (під час запуску з CD недоступно)</translation>
    </message>
    <message>
        <source>Личные документы</source>
        <translation>Особисті документи</translation>
    </message>
    <message>
        <source>Каталог</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>Издатель</source>
        <translation>Видавець</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Термины</source>
        <translation>Терміни</translation>
    </message>
    <message>
        <source>Телефоны</source>
        <translation>Телефони</translation>
    </message>
    <message>
        <source>Шаблоны</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>Консульт.</source>
        <translation>Консульт.</translation>
    </message>
    <message>
        <source>Суд</source>
        <translation>Суд</translation>
    </message>
    <message>
        <source>Справ.</source>
        <translation>Довід.</translation>
    </message>
    <message>
        <source>Регионы</source>
        <translation>Регіони</translation>
    </message>
    <message>
        <source>Morvel-News</source>
        <translation>Morvel-News</translation>
    </message>
    <message>
        <source>Morvel-Presentation</source>
        <translation>Morvel-Presentation</translation>
    </message>
    <message>
        <source>Свойства документа</source>
        <translation>Властивості документа</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Экспресс-панель</source>
        <translation>Експрес-панель</translation>
    </message>
    <message>
        <source>Перечень документов</source>
        <translation>Перелік документів</translation>
    </message>
    <message>
        <source>Анонс</source>
        <translation>Анонс</translation>
    </message>
    <message>
        <source>Изменения в данной версии</source>
        <translation>Зміни в цій версії</translation>
    </message>
    <message>
        <source>На досуге</source>
        <translation>На дозвіллі</translation>
    </message>
    <message>
        <source>Правила проведения обновлений</source>
        <translation>Правила проведення оновлень</translation>
    </message>
    <message>
        <source>Рекомендации по эффективному поиску</source>
        <translation>Рекомендації щодо ефективного пошуку</translation>
    </message>
    <message>
        <source>Об&amp;новление</source>
        <translation>&amp;Оновлення</translation>
    </message>
</context>
<context>
    <name>TNewsWindow</name>
    <message>
        <source>Новости</source>
        <translation>Новини</translation>
    </message>
    <message>
        <source>Новостей пока нет.</source>
        <translation>Новин поки немає.</translation>
    </message>
</context>
<context>
    <name>TPageWindows</name>
    <message>
        <source>Файл справки не доступен!</source>
        <translation>Файл довідки недоступний!</translation>
    </message>
</context>
<context>
    <name>TRelationGrid</name>
    <message>
        <source>Наименование</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>TSearchCommands</name>
    <message>
        <source>Быстрый поиск: </source>
        <translation>Швидкий пошук: </translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Поиск документов…</source>
        <translation>Пошук документів…</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>На Ваш запрос ничего не найдено:</source>
        <translation>За Вашим запитом нічого не знайдено:</translation>
    </message>
</context>
<context>
    <name>TSectionEditor</name>
    <message>
        <source>Даную ветку удалить невозможно</source>
        <translation>Дану гілку видалити неможливо</translation>
    </message>
    <message>
        <source>Раздел не найден: возможно, его уже удалили.</source>
        <translation>Розділ не знайдено: можливо, його вже видалили.</translation>
    </message>
    <message>
        <source>База данных не подключена.</source>
        <translation>База даних не підключена.</translation>
    </message>
    <message>
        <source>База данных не выдала номер нового раздела.</source>
        <translation>База даних не видала номер нового розділу.</translation>
    </message>
    <message>
        <source>Раздел нельзя переместить в него самого или в его подраздел.</source>
        <translation>Розділ не можна перемістити в нього самого або в його підрозділ.</translation>
    </message>
    <message>
        <source>Раздел нельзя скопировать в него самого или в его подраздел.</source>
        <translation>Розділ не можна скопіювати в нього самого або в його підрозділ.</translation>
    </message>
    <message>
        <source>Из этого списка документы не удаляются.</source>
        <translation>З цього списку документи не видаляються.</translation>
    </message>
</context>
<context>
    <name>TSectionSource</name>
    <message>
        <source>январь</source>
        <translation>січень</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>лютий</translation>
    </message>
    <message>
        <source>март</source>
        <translation>березень</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>квітень</translation>
    </message>
    <message>
        <source>май</source>
        <translation>травень</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>червень</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>липень</translation>
    </message>
    <message>
        <source>август</source>
        <translation>серпень</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>вересень</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>жовтень</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>листопад</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>грудень</translation>
    </message>
    <message>
        <source>Личные папки</source>
        <translation>Особисті папки</translation>
    </message>
</context>
<context>
    <name>TSectionTree</name>
    <message>
        <source>Переместить</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>TStartup</name>
    <message>
        <source>Необходимо минимальное разрешение 800х600!</source>
        <translation>Необхідна мінімальна роздільна здатність 800х600!</translation>
    </message>
    <message>
        <source>Невозможно получить доступ к временной папке.</source>
        <translation>Неможливо отримати доступ до тимчасової папки.</translation>
    </message>
    <message>
        <source>Не удалось открыть базу. Выберите другую базу.</source>
        <translation>Не вдалося відкрити базу. Виберіть іншу базу.</translation>
    </message>
    <message>
        <source>Не удалось открыть базу личных папок %1.
Программа будет закрыта.</source>
        <translation>Не вдалося відкрити базу особистих папок %1.
Програму буде закрито.</translation>
    </message>
    <message>
        <source>Не найдено ни одного описания базы в папке %1.</source>
        <translation>Не знайдено жодного опису бази в папці %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть базу «%1».</source>
        <translation>Не вдалося відкрити базу «%1».</translation>
    </message>
</context>
<context>
    <name>TThemes</name>
    <message>
        <source>Стандартный</source>
        <translation>Стандартний</translation>
    </message>
    <message>
        <source>Перспективный</source>
        <translation>Перспективний</translation>
    </message>
    <message>
        <source>Светлый</source>
        <translation>Світлий</translation>
    </message>
    <message>
        <source>Плоский</source>
        <translation>Плаский</translation>
    </message>
    <message>
        <source>Полосатый</source>
        <translation>Смугастий</translation>
    </message>
    <message>
        <source>Линукс</source>
        <translation>Лінукс</translation>
    </message>
    <message>
        <source>Линии</source>
        <translation>Лінії</translation>
    </message>
    <message>
        <source>Луна (тёмный)</source>
        <translation>Місяць (темний)</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Современный</source>
        <translation>Сучасний</translation>
    </message>
</context>
<context>
    <name>TTreeEditCommands</name>
    <message>
        <source>Раздел</source>
        <translation>Розділ</translation>
    </message>
    <message>
        <source>Добавить раздел</source>
        <translation>Додати розділ</translation>
    </message>
    <message>
        <source>Добавить подуровень</source>
        <translation>Додати підрівень</translation>
    </message>
    <message>
        <source>Добавить подраздел к разделу</source>
        <translation>Додати підрозділ до розділу</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Удалить раздел</source>
        <translation>Видалити розділ</translation>
    </message>
    <message>
        <source>Переименовать</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Переименовать раздел</source>
        <translation>Перейменувати розділ</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Поднять раздел</source>
        <translation>Підняти розділ</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Опустить раздел</source>
        <translation>Опустити розділ</translation>
    </message>
    <message>
        <source>На верхний уровень</source>
        <translation>На верхній рівень</translation>
    </message>
    <message>
        <source>Переместить на верхний уровень</source>
        <translation>Перемістити на верхній рівень</translation>
    </message>
    <message>
        <source>Отображать</source>
        <translation>Відображати</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Изменение не сохранено.</source>
        <translation>Зміну не збережено.</translation>
    </message>
    <message>
        <source>Добавление раздела</source>
        <translation>Додавання розділу</translation>
    </message>
    <message>
        <source>Добавление подраздела к разделу:</source>
        <translation>Додавання підрозділу до розділу:</translation>
    </message>
    <message>
        <source>Удалить раздел?</source>
        <translation>Видалити розділ?</translation>
    </message>
    <message>
        <source>Будут удалены разделов: %1, ссылок на документы: %2.</source>
        <translation>Буде видалено розділів: %1, посилань на документи: %2.</translation>
    </message>
    <message>
        <source>Личные папки</source>
        <translation>Особисті папки</translation>
    </message>
</context>
<context>
    <name>TTreePanel</name>
    <message>
        <source>Скрыть панель</source>
        <translation>Сховати панель</translation>
    </message>
    <message>
        <source>Отобразить панель</source>
        <translation>Показати панель</translation>
    </message>
    <message>
        <source>Терминологический словарь откроется здесь.</source>
        <translation>Термінологічний словник відкриється тут.</translation>
    </message>
    <message>
        <source>Свернуть все</source>
        <translation>Згорнути все</translation>
    </message>
    <message>
        <source>Развернуть все</source>
        <translation>Розгорнути все</translation>
    </message>
    <message>
        <source>Режим дерева</source>
        <translation>Режим дерева</translation>
    </message>
    <message>
        <source>Режим списка</source>
        <translation>Режим списку</translation>
    </message>
</context>
<context>
    <name>TTreeQuickSearch</name>
    <message>
        <source>Поиск:</source>
        <translation>Пошук:</translation>
    </message>
    <message>
        <source>Поиск в дереве</source>
        <translation>Пошук у дереві</translation>
    </message>
    <message>
        <source>Отобразить панель найденных разделов</source>
        <translation>Показати панель знайдених розділів</translation>
    </message>
    <message>
        <source>Скрыть панель найденных разделов</source>
        <translation>Сховати панель знайдених розділів</translation>
    </message>
    <message>
        <source>Найденные разделы</source>
        <translation>Знайдені розділи</translation>
    </message>
    <message>
        <source>Раздел не найден!</source>
        <translation>Розділ не знайдено!</translation>
    </message>
</context>
<context>
    <name>TUpdateCommands</name>
    <message>
        <source>Доступны новые блоки обновления на сайте.</source>
        <translation>Доступні нові блоки оновлення на сайті.</translation>
    </message>
    <message>
        <source>Блок: </source>
        <translation>Блок: </translation>
    </message>
    <message>
        <source>Количество документов: </source>
        <translation>Кількість документів: </translation>
    </message>
</context>
<context>
    <name>TUpdateDownloader</name>
    <message>
        <source>Ошибка загрузки файла: %1</source>
        <translation>Помилка завантаження файлу: %1</translation>
    </message>
    <message>
        <source>Начало обновления.</source>
        <translation>Початок оновлення.</translation>
    </message>
    <message>
        <source>Проверка на наличие обновлений</source>
        <translation>Перевірка наявності оновлень</translation>
    </message>
    <message>
        <source>Нет ключа издателя для проверки списка блоков.</source>
        <translation>Немає ключа видавця для перевірки списку блоків.</translation>
    </message>
    <message>
        <source>нет данных от сервера</source>
        <translation>немає даних від сервера</translation>
    </message>
    <message>
        <source>список блоков слишком велик</source>
        <translation>список блоків завеликий</translation>
    </message>
    <message>
        <source>Список блоков blocks.php отвергнут: его подпись не подтверждает ключ издателя.</source>
        <translation>Список блоків blocks.php відхилено: його підпис не підтверджує ключ видавця.</translation>
    </message>
    <message>
        <source>Поврежден блок: %1 (в списке нет его SHA-256)</source>
        <translation>Пошкоджений блок: %1 (у списку немає його SHA-256)</translation>
    </message>
    <message>
        <source>Невозможно создать папку %1</source>
        <translation>Неможливо створити папку %1</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>файл не читається</translation>
    </message>
    <message>
        <source>MD5 не совпадает со списком</source>
        <translation>MD5 не збігається зі списком</translation>
    </message>
    <message>
        <source>SHA-256 не совпадает со списком</source>
        <translation>SHA-256 не збігається зі списком</translation>
    </message>
    <message>
        <source>Поврежден блок: %1 (%2)</source>
        <translation>Пошкоджений блок: %1 (%2)</translation>
    </message>
    <message>
        <source>Нет блока с №</source>
        <translation>Немає блоку з №</translation>
    </message>
    <message>
        <source>на месте файла не файл</source>
        <translation>на місці файлу не файл</translation>
    </message>
    <message>
        <source>сервер прислал не ту часть файла (%1)</source>
        <translation>сервер надіслав не ту частину файлу (%1)</translation>
    </message>
    <message>
        <source>невозможно записать %1</source>
        <translation>неможливо записати %1</translation>
    </message>
    <message>
        <source>файл длиннее, чем сказано в списке</source>
        <translation>файл довший, ніж зазначено в списку</translation>
    </message>
    <message>
        <source>Невозможно переименовать %1</source>
        <translation>Неможливо перейменувати %1</translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation>Процес оновлення перервано!</translation>
    </message>
</context>
<context>
    <name>TUpdateRun</name>
    <message>
        <source>Загрузка блока:</source>
        <translation>Завантаження блоку:</translation>
    </message>
    <message>
        <source>Загружен блок:</source>
        <translation>Завантажено блок:</translation>
    </message>
    <message>
        <source>Процесс обновления прерван!</source>
        <translation>Процес оновлення перервано!</translation>
    </message>
    <message>
        <source>Блоки загружены; применить их к базе эта сборка не может.</source>
        <translation>Блоки завантажено; застосувати їх до бази ця збірка не може.</translation>
    </message>
    <message>
        <source>Обновление завершено.</source>
        <translation>Оновлення завершено.</translation>
    </message>
    <message>
        <source>Поврежден блок:</source>
        <translation>Пошкоджений блок:</translation>
    </message>
</context>
<context>
    <name>TUpdateServer</name>
    <message>
        <source>Неверный адрес сервера обновлений: %1</source>
        <translation>Невірна адреса сервера оновлень: %1</translation>
    </message>
    <message>
        <source>Нет ключа издателя для проверки списка блоков.</source>
        <translation>Немає ключа видавця для перевірки списку блоків.</translation>
    </message>
    <message>
        <source>Ключ издателя записан неверно.</source>
        <translation>Ключ видавця записано неправильно.</translation>
    </message>
    <message>
        <source>Сервер обновлений не задан (параметр UpdateServer).</source>
        <translation>Сервер оновлень не задано (параметр UpdateServer).</translation>
    </message>
</context>
<context>
    <name>TViewerCommands</name>
    <message>
        <source>Открыть документ в отдельном окне</source>
        <translation>Відкрити документ в окремому вікні</translation>
    </message>
    <message>
        <source>Переход в 2-х оконный режим</source>
        <translation>Перехід у 2-віконний режим</translation>
    </message>
    <message>
        <source>Предыдущий документ</source>
        <translation>Попередній документ</translation>
    </message>
    <message>
        <source>Следующий документ</source>
        <translation>Наступний документ</translation>
    </message>
    <message>
        <source>Скопировать выделенный текст в буфер</source>
        <translation>Скопіювати виділений текст до буфера</translation>
    </message>
    <message>
        <source>Экспорт документа в Word</source>
        <translation>Експорт документа до Word</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Поиск текста в документе</source>
        <translation>Пошук тексту в документі</translation>
    </message>
    <message>
        <source>Отменить выделение поиска по тексту</source>
        <translation>Скасувати виділення пошуку за текстом</translation>
    </message>
    <message>
        <source>Предыдущий найденный фрагмент</source>
        <translation>Попередній знайдений фрагмент</translation>
    </message>
    <message>
        <source>Следующий найденный фрагмент</source>
        <translation>Наступний знайдений фрагмент</translation>
    </message>
    <message>
        <source>История просмотров</source>
        <translation>Історія переглядів</translation>
    </message>
    <message>
        <source>Информация о документе</source>
        <translation>Інформація про документ</translation>
    </message>
    <message>
        <source>Поместить в &quot;Личное&quot;</source>
        <translation>Помістити до &quot;Особисте&quot;</translation>
    </message>
    <message>
        <source>Увеличить размер шрифта</source>
        <translation>Збільшити розмір шрифту</translation>
    </message>
    <message>
        <source>Уменьшить размер шрифта</source>
        <translation>Зменшити розмір шрифту</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Отменить результат поиска</source>
        <translation>Скасувати результат пошуку</translation>
    </message>
    <message>
        <source>Экспорт в Word</source>
        <translation>Експорт до Word</translation>
    </message>
    <message>
        <source>Экспорт выделенного фрагмента в Word</source>
        <translation>Експорт виділеного фрагмента до Word</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Назад по странице</source>
        <translation>Назад по сторінці</translation>
    </message>
    <message>
        <source>Вперед по странице</source>
        <translation>Уперед по сторінці</translation>
    </message>
</context>
<context>
    <name>TViewerWindows</name>
    <message>
        <source>Текст документа недоступен.</source>
        <translation>Текст документа недоступний.</translation>
    </message>
    <message>
        <source>В системе файлам *%1 не назначено
ни одно приложение, сохранить файл на диск?</source>
        <translation>У системі файлам *%1 не призначено
жодної програми, зберегти файл на диск?</translation>
    </message>
</context>
<context>
    <name>TWindowBar</name>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TWordExport</name>
    <message>
        <source>Экспорт в Word</source>
        <translation>Експорт до Word</translation>
    </message>
    <message>
        <source>Документ сохранен в файле
%1

Программа, которая открывает такие файлы, не найдена.</source>
        <translation>Документ збережено у файлі
%1

Програму, яка відкриває такі файли, не знайдено.</translation>
    </message>
    <message>
        <source>Открыть папку</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Экспорт документа...</source>
        <translation>Експорт документа...</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Текст документа недоступен.</source>
        <translation>Текст документа недоступний.</translation>
    </message>
    <message>
        <source>Не удалось экспортировать документ.</source>
        <translation>Не вдалося експортувати документ.</translation>
    </message>
    <message>
        <source>Не удалось создать файл в папке экспорта %1.</source>
        <translation>Не вдалося створити файл у теці експорту %1.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1.</source>
        <translation>Не вдалося записати файл %1.</translation>
    </message>
    <message>
        <source>Документ добавлен в файл
%1
Если файл открыт, загрузите его заново.</source>
        <translation>Документ додано до файлу
%1
Якщо файл відкрито, завантажте його знову.</translation>
    </message>
</context>
<context>
    <name>TelephoneCard</name>
    <message>
        <source>тел. </source>
        <translation>тел. </translation>
    </message>
    <message>
        <source>факс. </source>
        <translation>факс. </translation>
    </message>
    <message>
        <source>В разделе нет записей.</source>
        <translation>У розділі немає записів.</translation>
    </message>
</context>
<context>
    <name>TermCard</name>
    <message>
        <source>Термин:</source>
        <translation>Термін:</translation>
    </message>
    <message>
        <source>Источник:</source>
        <translation>Джерело:</translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Tovira Нормативная база вер. %1</source>
        <translation>Tovira Нормативна база вер. %1</translation>
    </message>
</context>
<context>
    <name>UnusableBaseError</name>
    <message>
        <source>База не достроена: её построение было прервано (%1). Постройте базу заново.</source>
        <translation>Базу не добудовано: її побудову було перервано (%1). Побудуйте базу заново.</translation>
    </message>
    <message>
        <source>База повреждена: файл %1 не читается целиком.</source>
        <translation>Базу пошкоджено: файл %1 не читається повністю.</translation>
    </message>
</context>
</TS>
