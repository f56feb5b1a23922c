# How folders become targets. Every file of a folder belongs to its target, so adding one needs no edit here.

# vintora_glob_sources(<variable> <folder>...)
function(vintora_glob_sources variable)
    set(patterns)
    foreach(folder IN LISTS ARGN)
        list(APPEND patterns "${folder}/*.cpp" "${folder}/*.h" "${folder}/*.ui")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(VINTORA_EMPTY_SOURCE "${PROJECT_BINARY_DIR}/Empty.cpp")
file(CONFIGURE OUTPUT "${VINTORA_EMPTY_SOURCE}" CONTENT "// Gives a target without sources of its own something to compile.\n")

# vintora_add_precompiled_headers(<name> HEADERS <header>... LINK <library>...)
# A set of headers that is compiled once and shared by all targets that name it as their PCH.
function(vintora_add_precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINK")
    add_library(vx_pch_${name} OBJECT "${VINTORA_EMPTY_SOURCE}")
    target_link_libraries(vx_pch_${name} PRIVATE ${ARG_LINK})
    list(TRANSFORM ARG_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(vx_pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

# vintora_add_library(<target> FOLDERS <folder>... PCH <name> LINK <library>...)
function(vintora_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PCH" "FOLDERS;LINK")
    vintora_glob_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} "${VINTORA_EMPTY_SOURCE}")
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    target_precompile_headers(${target} REUSE_FROM vx_pch_${ARG_PCH})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # While this stamp stands, moc and uic would overlook a file that the glob has just found.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
endfunction()

# vintora_add_row(<target> <library>...)
# The libraries of one row may call each other, so they are linked as a group.
function(vintora_add_row target)
    list(JOIN ARGN "," members)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE "$<LINK_GROUP:RESCAN,${members}>")
endfunction()

set(standard_headers algorithm array cmath cstdint functional map memory optional set string unordered_map vector)
set(gui_headers
    QByteArray QColor QCoreApplication QDateTime QDir QFile QFileInfo QFont QHash QImage QLocale QObject QPainter
    QPainterPath QString QStringList QVariant)
set(widget_headers
    QAction QApplication QBoxLayout QCheckBox QComboBox QDialog QDialogButtonBox QDockWidget QFormLayout QGridLayout
    QGroupBox QHeaderView QLabel QLineEdit QListWidget QMainWindow QMenu QPushButton QRadioButton QSlider QTimer
    QToolButton QtEvents)

vintora_add_precompiled_headers(gui HEADERS ${standard_headers} ${gui_headers} LINK Qt5::Gui)
vintora_add_precompiled_headers(widgets HEADERS ${standard_headers} ${gui_headers} ${widget_headers} LINK Qt5::Widgets)
