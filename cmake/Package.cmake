# What `cmake --install` lays out and `cpack` packs as a Debian package. The program looks for its engine and its data
# in its own folder, so they go there together; the folder is only ever read. The desktop gets a command, an entry, the
# icons and the file types.
set(VINTORA_PROGRAM_FOLDER lib/vintora)
set(desktop "${PROJECT_SOURCE_DIR}/resources/desktop")
set(icons share/icons/hicolor)

install(TARGETS vintora RUNTIME DESTINATION ${VINTORA_PROGRAM_FOLDER})
if(TARGET vx_engine)
    install(TARGETS vx_engine LIBRARY DESTINATION ${VINTORA_PROGRAM_FOLDER} NAMELINK_SKIP)
endif()

# The swatch tables are only the sources of the books made from them.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/data/" DESTINATION ${VINTORA_PROGRAM_FOLDER} PATTERN "*.csv" EXCLUDE)
install(FILES ${prototypes} DESTINATION ${VINTORA_PROGRAM_FOLDER})
foreach(book IN LISTS swatch_books)
    cmake_path(RELATIVE_PATH book BASE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES "${book}" DESTINATION ${VINTORA_PROGRAM_FOLDER}/${folder})
endforeach()

# The program finds its folder through the link, which the system resolves for it.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/desktop")
file(CREATE_LINK ../${VINTORA_PROGRAM_FOLDER}/vintora "${PROJECT_BINARY_DIR}/desktop/vintora" SYMBOLIC)
install(FILES "${PROJECT_BINARY_DIR}/desktop/vintora" DESTINATION bin)

# The entry names the version that it starts.
configure_file("${desktop}/vintora.desktop.in" "${PROJECT_BINARY_DIR}/desktop/vintora.desktop" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/desktop/vintora.desktop" DESTINATION share/applications)
install(FILES "${desktop}/vintora.xml" DESTINATION share/mime/packages)
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/svg/vintora.svg" DESTINATION ${icons}/scalable/apps)
install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/vintora.png" DESTINATION ${icons}/256x256/apps)
foreach(kind project object library)
    set(name application-x-vintora-${kind})
    install(FILES "${desktop}/${name}.svg" DESTINATION ${icons}/scalable/mimetypes)
endforeach()
foreach(picture IN ITEMS "vnFileIcon32:project" "vnFileObjectIcon32:object" "vnFileLibraryIcon32:library")
    string(REPLACE ":" ";" picture "${picture}")
    list(GET picture 0 file)
    list(GET picture 1 kind)
    install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/${file}.png" DESTINATION ${icons}/32x32/mimetypes
            RENAME application-x-vintora-${kind}.png)
    install(FILES "${PROJECT_SOURCE_DIR}/resources/icons/${file}@2x.png" DESTINATION ${icons}/64x64/mimetypes
            RENAME application-x-vintora-${kind}.png)
endforeach()

# The maintainer's address is the program's own.
file(STRINGS "${PROJECT_SOURCE_DIR}/src/foundation/system/WebAddresses.h" addresses REGEX "k(MailAddress|WebSiteUrl)\\[\\]")
string(REGEX REPLACE ".*kMailAddress\\[\\] = \"([^\"]+)\".*" "\\1" mail_address "${addresses}")
string(REGEX REPLACE ".*kWebSiteUrl\\[\\] = \"([^\"]+)\".*" "\\1" web_site "${addresses}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vintora)
set(CPACK_PACKAGE_VERSION "${VINTORA_VERSION}")
set(CPACK_PACKAGE_VENDOR Vintora)
set(CPACK_PACKAGE_CONTACT "Vintora <${mail_address}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION "Walls with doors and windows, rooms, furniture and fittings from the library,
plans, elevations, 3D and printing.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${web_site}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads by name rather than links: image formats, the OpenGL drivers, the fonts that stand in for the
# ones projects name, and the desktop's programs for help pages and other viewers. Without what it recommends, the sound
# clips of the 3D view stay silent and the texts of Qt's own dialogs English.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt5-image-formats-plugins, libgl1-mesa-dri, fonts-liberation2, fonts-dejavu-core, xdg-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt5multimedia5-plugins, gstreamer1.0-plugins-good, qttranslations5-l10n")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
include(CPack)
