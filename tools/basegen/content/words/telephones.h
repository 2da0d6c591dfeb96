#pragma once

#include "content/textparts.h"

// The words of the telephone directory: streets and regional offices. Entries are drawn by index,
// so editing a list changes every base made from the same seed.

namespace DemoContent {

inline constexpr Text kStreets[] = {
    u"вул. Шевченка",       u"вул. Грушевського",  u"просп. Свободи",      u"вул. Соборна",
    u"майдан Незалежності", u"вул. Івана Франка",  u"вул. Лесі Українки", u"вул. Січових Стрільців",
    u"вул. Університетська", u"просп. Перемоги",   u"вул. Богдана Хмельницького", u"вул. Садова",
    u"вул. Театральна",     u"бульв. Шевченка",    u"вул. Козацька",       u"вул. Велика Васильківська",
};

inline constexpr Text kRegionalOffices[] = {
    u"Головне управління ДПС",
    u"Головне управління Пенсійного фонду України",
    u"Головне управління статистики",
    u"Головне управління Держпраці",
    u"Головне управління Держгеокадастру",
    u"Управління Державної казначейської служби України",
    u"Головне управління ДСНС України",
};

} // namespace DemoContent
