// A news library as a test needs one: news always fetched, a news window that always fails, no
// polling interval and no presentation entry.

#include <extras/toviraplugin.h>

extern "C" {

TOVIRA_PLUGIN_EXPORT int GetNews(uintptr_t, const char *, const char *, const char *, const char *, int, int, int)
{
    return 0;
}

TOVIRA_PLUGIN_EXPORT int Execute(uintptr_t, const char *, const char *, const char *, const char *)
{
    return 7;
}

} // extern "C"
