# What `cmake --install` puts on the system besides the programs: the text
# library, the desktop entry and the icon. The program finds the library at
# <its folder>/../share/zifarion/Interpritation when the working directory has
# none, so an installed program starts from any folder. The build tree gets
# the same layout, so build/bin/zifarion finds it too.

set(ZIFARION_LIBRARY_SOURCE ${PROJECT_SOURCE_DIR}/Zifarion/Interpritation)
set(ZIFARION_LIBRARY_DIR zifarion/Interpritation)

install(DIRECTORY ${ZIFARION_LIBRARY_SOURCE}/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/${ZIFARION_LIBRARY_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/zifarion.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zifarion.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zifarion.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copy in the build tree is made anew whenever a text changes, is added or
# is removed (a folder's time changes with its entries), so it never holds a
# stale text.
file(GLOB_RECURSE ZIFARION_LIBRARY_FILES LIST_DIRECTORIES true CONFIGURE_DEPENDS
    ${ZIFARION_LIBRARY_SOURCE}/*)
set(ZIFARION_LIBRARY_COPY ${CMAKE_BINARY_DIR}/share/${ZIFARION_LIBRARY_DIR})
set(ZIFARION_LIBRARY_STAMP ${CMAKE_BINARY_DIR}/share/zifarion/library.stamp)
add_custom_command(OUTPUT ${ZIFARION_LIBRARY_STAMP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZIFARION_LIBRARY_COPY}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZIFARION_LIBRARY_SOURCE} ${ZIFARION_LIBRARY_COPY}
    COMMAND ${CMAKE_COMMAND} -E touch ${ZIFARION_LIBRARY_STAMP}
    DEPENDS ${ZIFARION_LIBRARY_SOURCE} ${ZIFARION_LIBRARY_FILES}
    COMMENT "Copying the text library into the build tree"
    VERBATIM)
add_custom_target(zifarion_text_library ALL DEPENDS ${ZIFARION_LIBRARY_STAMP})
add_dependencies(zifarion zifarion_text_library)
