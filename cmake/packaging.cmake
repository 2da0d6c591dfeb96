# What a system install holds, and the Debian package CPack makes of it (`cpack -G DEB` in the
# build folder, or the `package` target). Installed under /usr the program runs in the user's data
# folder (core/installlayout.h); Firebird's engine, character sets and messages come from Debian's
# packages, as they do for the build tree, and its configuration is built into the program.

include(GNUInstallDirs)

set(TOVIRA_APP_ID ua.morvel.Tovira)

install(TARGETS tovira tovira-cli tovira-basegen tovira-publish RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The plug-ins are looked up in <prefix>/lib/tovira/plugins (not the multiarch folder: they are
# the program's own, not a library for others).
install(TARGETS mvnews LIBRARY DESTINATION lib/tovira/plugins)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tovira/help)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TOVIRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TOVIRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/screenshots/main-window.png DESTINATION ${CMAKE_INSTALL_DATADIR}/tovira/screenshots)

# The icon: drawn once as SVG, rendered to the theme's sizes by rsvg-convert (a fraction of a
# second for all of them). Without the tool the build goes on and installs the SVG alone.
set(TOVIRA_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/icons/tovira.svg)
install(FILES ${TOVIRA_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TOVIRA_APP_ID}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    set(tovira_icon_pngs)
    foreach(size 16 22 24 32 48 64 128 256)
        set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${TOVIRA_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TOVIRA_ICON_SVG}
            DEPENDS ${TOVIRA_ICON_SVG} VERBATIM)
        list(APPEND tovira_icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(tovira_icons ALL DEPENDS ${tovira_icon_pngs})
else()
    message(WARNING "rsvg-convert not found (librsvg2-bin): the install gets the SVG icon only")
endif()

# The package's version is the program's own.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/core/version.h tovira_version_line REGEX "ProgramVersion")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" TOVIRA_PROGRAM_VERSION "${tovira_version_line}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovira)
set(CPACK_PACKAGE_VERSION ${TOVIRA_PROGRAM_VERSION})
set(CPACK_PACKAGE_VENDOR Morvel)
set(CPACK_PACKAGE_CONTACT "Morvel <support@tovira.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Reference system of normative documents")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tovira keeps a base of laws, regulations, court decisions and other
normative documents and finds them by their details, catalog sections and
the words of their texts. The package holds the program, its command-line
tool, the base builder and the publisher's tool for update blocks.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries linked do not tell dpkg-shlibdeps: the embedded engine is a plug-in of the
# Firebird client (with the character sets the bases use), QtWebEngine's process and resources, the
# Qt image plug-ins for the pictures of a base, Qt's own translated texts, and a font with Cyrillic.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "firebird3.0-server-core, libqt6webenginecore6-bin, qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, qt6-translations-l10n, fonts-dejavu-core")
# Links and files of a document are opened with the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)

# The desktop entry and the AppStream file pass their validators (when these are installed).
if(BUILD_TESTING)
    find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(APPSTREAMCLI appstreamcli)
    if(DESKTOP_FILE_VALIDATE)
        add_test(NAME packaging_desktop_entry
                 COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/packaging/${TOVIRA_APP_ID}.desktop)
        # The validator prints its complaints and still exits 0 for some of them.
        set_tests_properties(packaging_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
    endif()
    if(APPSTREAMCLI)
        add_test(NAME packaging_metainfo
                 COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_SOURCE_DIR}/packaging/${TOVIRA_APP_ID}.metainfo.xml)
    endif()
endif()
