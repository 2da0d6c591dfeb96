# The libraries below the windows must build and run without Qt Widgets: the command-line tool, the
# base builder and the tests use them without a display, and a widget that slips into them drags
# the whole window layer along. tovira_check_no_widgets() walks each named library's links, the
# private ones included, and stops the configuration at the first path that reaches Qt6::Widgets.

# The target behind an alias, or the name itself.
function(_tovira_real_target name out)
    set(real "${name}")
    if(TARGET "${name}")
        get_target_property(aliased "${name}" ALIASED_TARGET)
        if(aliased)
            set(real "${aliased}")
        endif()
    endif()
    set(${out} "${real}" PARENT_SCOPE)
endfunction()

# The targets a target links, directly or through its interface; generator expressions that only
# wrap a name ($<LINK_ONLY:x>) give the name, other expressions are left out.
function(_tovira_linked_targets target out)
    set(found)
    get_target_property(imported "${target}" IMPORTED)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT imported)
        list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
        get_target_property(items "${target}" ${property})
        if(NOT items)
            continue()
        endif()
        foreach(item IN LISTS items)
            if(item MATCHES "^\\$<LINK_ONLY:([^<>]+)>$")
                set(item "${CMAKE_MATCH_1}")
            endif()
            if(item MATCHES "[$<>]" OR NOT TARGET "${item}")
                continue()
            endif()
            _tovira_real_target("${item}" item)
            list(APPEND found "${item}")
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Depth-first from `target`; `path` is how it was reached. Sets `out` to the path that ends at the
# forbidden target, or to nothing. `seen` (a global property) keeps shared libraries from being
# walked twice.
function(_tovira_find_path target forbidden path out)
    set(${out} "" PARENT_SCOPE)
    get_property(seen GLOBAL PROPERTY _TOVIRA_LAYERS_SEEN)
    if(target IN_LIST seen)
        return()
    endif()
    set_property(GLOBAL APPEND PROPERTY _TOVIRA_LAYERS_SEEN "${target}")
    _tovira_linked_targets("${target}" links)
    foreach(link IN LISTS links)
        if(link STREQUAL forbidden)
            set(${out} "${path} -> ${link}" PARENT_SCOPE)
            return()
        endif()
        _tovira_find_path("${link}" "${forbidden}" "${path} -> ${link}" found)
        if(found)
            set(${out} "${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# tovira_check_no_widgets(LIBRARY...): a fatal error naming the first library that reaches
# Qt6::Widgets and the links it goes through.
function(tovira_check_no_widgets)
    _tovira_real_target(Qt6::Widgets widgets)
    foreach(library IN LISTS ARGN)
        if(NOT TARGET "${library}")
            message(FATAL_ERROR "tovira_check_no_widgets: there is no library ${library}")
        endif()
        set_property(GLOBAL PROPERTY _TOVIRA_LAYERS_SEEN "")
        _tovira_find_path("${library}" "${widgets}" "${library}" path)
        if(path)
            message(FATAL_ERROR "${library} is a library below the windows but links Qt Widgets:\n  ${path}\n"
                "Move what needs widgets into the window library of its folder.")
        endif()
    endforeach()
endfunction()
