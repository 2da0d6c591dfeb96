/*
 * The C interface between Tovira and its optional plug-in libraries: the news library ("mvnews")
 * and the presentation library ("mp"). A plug-in is a shared library in the program's plug-in
 * folder that exports some of the functions below with C linkage; the program looks each one up
 * by name when it needs it, and a missing one is answered as missing, never as a fault.
 *
 * docs/PLUGINS.md describes the calls, their arguments and what the program does with the answers.
 * Every call is made on the program's interface thread. A function must not let a C++ exception
 * escape: it answers a non-zero status instead, which the program takes as the function failing.
 */
#ifndef TOVIRA_PLUGIN_H
#define TOVIRA_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define TOVIRA_PLUGIN_EXPORT __declspec(dllexport)
#else
#define TOVIRA_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* What every news call is handed, in this order: the native handle of the program's main window
 * (0 when it has none); the edition text, always "4"; the news page address; the default news page
 * address (the same page, should the first one be replaced); the full name of the file the news
 * library may keep its news in ("news/mess.txt" in the program folder). The strings are UTF-8,
 * zero-terminated, and live only for the call. */

/* "GetNews": fetches the news, showing them when the library sees fit. The three further numbers
 * are 0, 0 and 1. Answers 0 when done. */
typedef int (*TToviraGetNews)(uintptr_t window, const char *edition, const char *newsAddress, const char *defaultAddress,
                              const char *messageFile, int reserved1, int reserved2, int interactive);

/* "Execute": shows the news at the user's request (the menu item). Answers 0 when done. */
typedef int (*TToviraExecute)(uintptr_t window, const char *edition, const char *newsAddress, const char *defaultAddress,
                              const char *messageFile);

/* "GetInterval": how often the program should call "GetNews", in minutes, through `minutes`.
 * Answers 0 when `minutes` was set. */
typedef int (*TToviraGetInterval)(uintptr_t window, const char *edition, const char *newsAddress, const char *defaultAddress,
                                  const char *messageFile, uint16_t *minutes);

/* "RExecute" of the presentation library: starts the presentation. Answers 0 when done. */
typedef int (*TToviraRExecute)(void);

#ifdef __cplusplus
}
#endif

#endif
