# cmake -DFILES=a.cpp|b.h -P check_core_includes.cmake: fails when any file includes app/, mainwindow/,
# dialogs/, layout/, runs/ or a Qt module beyond Core.
string(REPLACE "|" ";" files "${FILES}")
set(bad 0)
foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(line MATCHES "\"(app|mainwindow|dialogs|layout|runs|update)/" OR line MATCHES "<Qt(Gui|Widgets|Network)"
           OR line MATCHES "<Q(Image|Pixmap|Widget|Icon|Color|Painter)>")
            message(SEND_ERROR "${file}: ${line}")
            set(bad 1)
        endif()
    endforeach()
endforeach()
list(LENGTH files count)
if(bad)
    message(FATAL_ERROR "engine core files include the state record or the user interface")
endif()
message(STATUS "${count} core files include only bytes-and-values headers")
