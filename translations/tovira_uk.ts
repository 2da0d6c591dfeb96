<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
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
        <source>Эта команда появится в следующей версии программы.</source>
        <translation>Ця команда з&apos;явиться в наступній версії програми.</translation>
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
        <source>Информация в Вашей базе устарела. По вопросам получения обновлений обращайтесь к поставщику.</source>
        <translation>Інформація у Вашій базі застаріла. З питань отримання оновлень звертайтеся до постачальника.</translation>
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
        <source>Не удалось поместить документов: %1.</source>
        <translation>Не вдалося помістити документів: %1.</translation>
    </message>
    <message>
        <source>Документ помещен в &quot;Личное&quot;.</source>
        <translation>Документ поміщено до &quot;Особисте&quot;.</translation>
    </message>
    <message>
        <source>Не удалось поместить документ в &quot;Личное&quot;.</source>
        <translation>Не вдалося помістити документ до &quot;Особисте&quot;.</translation>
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
        <source>Язык интерфейса</source>
        <translation>Мова інтерфейсу</translation>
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
        <source>&amp;Обновление</source>
        <translation>&amp;Оновлення</translation>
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
        <source>Ошибка загрузки файла: %1</source>
        <translation>Помилка завантаження файлу: %1</translation>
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
    <message>
        <source>Нет блока с №</source>
        <translation>Немає блоку з №</translation>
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
