#pragma once

// The style that makes pages written for an old browser's quirks read as that browser showed them:
// its fixed-width PRE grew to its text and wrapped at the window's edge, where today's engines keep
// the 100 pixels the pages ask for and centre them. Page files carry it from the start, so a long
// page is laid out once; the view adds it to any page that does not.
namespace CompatStyle {

inline constexpr char Css[] =
    "pre { width: fit-content !important; max-width: 100% !important; box-sizing: border-box;"
    " white-space: pre-wrap !important; overflow-wrap: anywhere; text-align: left; }\n"
    "body { overflow-wrap: break-word; }\n";

} // namespace CompatStyle
