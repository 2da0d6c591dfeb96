<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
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
