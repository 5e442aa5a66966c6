# The documentation folder, and `make package`: a Debian package of everything the install
# rules install, built by CPack into the build folder as trailbeam_<version>_<arch>.deb.

# The README (the About box opens it), the pictures it shows, and the licence in Debian's
# machine-readable copyright file (once: a second copy beside it is one more to keep).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
# The copyright format wants the licence's terms (from "Permission" on) indented by one space,
# with its blank lines as " .".
string(FIND "${license}" "Permission" terms_start)
string(SUBSTRING "${license}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(TRAILBEAM_LICENSE_TEXT " ${terms}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright
               @ONLY)
install(FILES README.md ${PROJECT_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trailbeam)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Trailbeam developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines under 80 columns, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "Trailbeam turns Google Earth place files (KML, or KMZ archives that carry
one) and GPS files (GPX) into route and track files for Suunto wrist computers
(SDF files). Open a file, browse its documents, folders, points, paths and
tracks, pick points into the output list, rename them, make alarm points, and
save the list as an SDF route or track.

The command-line converter trailbeam-convert offers the same for batch work
and inspection.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The members compressed as dpkg-deb compresses them (the control member too: repack.cmake).
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(TRAILBEAM_PACKAGE_MAINTAINER "The Trailbeam developers <trailbeam@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, as name <address>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRAILBEAM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so no
# library names them: without them the window cannot open. Qt's own catalogues are read at run
# time too: without them a German or French window has English file dialogs and buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# xdg-open opens the About box's links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# A native package's changelog: the release, dated in the form Debian's changelogs use. The
# weekday comes from Zeller's congruence (CMake cannot read a date).
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date_parts "${TRAILBEAM_RELEASE_DATE}")
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")
math(EXPR day "1${CMAKE_MATCH_3} - 100")
set(zmonth ${month})
set(zyear ${year})
if(month LESS 3)
    math(EXPR zmonth "${month} + 12")
    math(EXPR zyear "${year} - 1")
endif()
math(EXPR weekday "(${day} + (13 * (${zmonth} + 1)) / 5 + ${zyear} % 100 + (${zyear} % 100) / 4 + (${zyear} / 100) / 4 + 5 * (${zyear} / 100)) % 7")
set(weekdays Sat Sun Mon Tue Wed Thu Fri)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
list(GET months ${month_index} month_name)
set(TRAILBEAM_RELEASE_DATE_RFC2822 "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000")
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND gzip -9 -n -c changelog > changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Compressing the package's changelog")
add_custom_target(trailbeam_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Stripping (the package asks for it) also drops the compiler's version notes (.comment), as
# Debian's own packages do: nothing reads them, and every object linked in adds its own.
set(stripped_programs)
foreach(program trailbeam trailbeam-convert)
    if(TARGET ${program})
        list(APPEND stripped_programs "$<TARGET_FILE_NAME:${program}>")
    endif()
endforeach()
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program ${stripped_programs})
            execute_process(
                COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

# The package's lintian overrides, each with its reason; in the package only (lintian reads
# them from there), not in a `make install`.
set(TRAILBEAM_LINTIAN_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides)
configure_file(${CMAKE_CURRENT_LIST_DIR}/add_lintian_overrides.cmake.in
               ${PROJECT_BINARY_DIR}/packaging/add_lintian_overrides.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/add_lintian_overrides.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/repack.cmake.in ${PROJECT_BINARY_DIR}/packaging/repack.cmake
               COPYONLY)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packaging/repack.cmake)

include(CPack)
