# The Debian package. `make package` (cpack in the build folder) makes
# zifarion_<version>_<arch>.deb from what `cmake --install` puts on the system,
# plus the files a Debian package carries: manual pages, the AppStream entry,
# the copyright and the changelog.

set(ZIFARION_PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(ZIFARION_PACKAGING_BUILD ${CMAKE_BINARY_DIR}/packaging)
set(ZIFARION_METAINFO org.example.zifarion.metainfo.xml)

# Debian wants manual pages and changelogs gzipped without a name or a time
# stamp inside, so that the same sources give the same package.
function(zifarion_gzip_copy source output)
    get_filename_component(plain ${output} NAME_WLE)
    add_custom_command(OUTPUT ${ZIFARION_PACKAGING_BUILD}/${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ZIFARION_PACKAGING_BUILD}/${plain}
        COMMAND gzip -9nf ${ZIFARION_PACKAGING_BUILD}/${plain}
        DEPENDS ${source}
        VERBATIM)
endfunction()

zifarion_gzip_copy(${ZIFARION_PACKAGING_SOURCE}/zifarion.1 zifarion.1.gz)
zifarion_gzip_copy(${ZIFARION_PACKAGING_SOURCE}/changelog changelog.gz)
set(ZIFARION_PACKAGING_OUTPUTS
    ${ZIFARION_PACKAGING_BUILD}/zifarion.1.gz ${ZIFARION_PACKAGING_BUILD}/changelog.gz)

# zifarion-report's manual page is made from its --help, so the two cannot
# disagree. The help is read in a UTF-8 locale, where its Cyrillic is written
# as it is and not as question marks.
find_program(ZIFARION_HELP2MAN help2man)
if(ZIFARION_HELP2MAN)
    set(report_page ${ZIFARION_PACKAGING_BUILD}/zifarion-report.1)
    add_custom_command(OUTPUT ${report_page}.gz
        COMMAND ${ZIFARION_HELP2MAN} --locale=C.UTF-8 --no-info --version-string=${PROJECT_VERSION}
            "--name=numerology report of a first name and a birth date"
            --output=${report_page} $<TARGET_FILE:zifarion-report>
        COMMAND gzip -9nf ${report_page}
        DEPENDS zifarion-report
        VERBATIM)
    list(APPEND ZIFARION_PACKAGING_OUTPUTS ${report_page}.gz)
    install(FILES ${report_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    message(STATUS "help2man not found: zifarion-report gets no manual page")
endif()
add_custom_target(zifarion_packaging_files ALL DEPENDS ${ZIFARION_PACKAGING_OUTPUTS})

install(FILES ${ZIFARION_PACKAGING_BUILD}/zifarion.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZIFARION_PACKAGING_SOURCE}/${ZIFARION_METAINFO}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZIFARION_PACKAGING_SOURCE}/copyright ${ZIFARION_PACKAGING_BUILD}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zifarion)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zifarion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerology calculator with a Russian interface")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zifarion developers <zifarion@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis comes from the summary; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zifarion computes the numbers of the classical numerology method from a first
name and a birth date: destiny, birth force, heart, appearance and reality,
the digit counts and planes of expression, the challenges, the life stages
and the personal year, month and day numbers. It composes an interpretation
report from its library of texts, which can be read and saved.

zifarion-report makes the same report, or the numbers as JSON, from the
command line.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries it links: the fonts that stand in for the window
# fonts, Qt's own Russian texts for the standard dialogs, and Qt's SQLite
# driver, a plugin that the register of people loads by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-sil-andika, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
