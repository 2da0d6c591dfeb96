<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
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
    <message>
        <source>Документов в базе: %1</source>
        <translation>Документів у базі: %1</translation>
    </message>
</context>
</TS>
