# Writes the manual page gunline.6 from the program's own --help, so that the two never differ.
#   cmake -DGUNLINE=path/to/gunline -DVERSION=x.y.z -DOUT=gunline.6 -P make_man.cmake
execute_process(COMMAND "${GUNLINE}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GUNLINE} --help failed (${rc})")
endif()
# roff: backslashes and hyphens escaped, and no line may start with a dot or an apostrophe.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
file(WRITE "${OUT}" ".TH GUNLINE 6 \"\" \"gunline ${VERSION}\" \"Games\"
.SH NAME
gunline \\- a side\\-scrolling run\\-and\\-gun action game
.SH SYNOPSIS
.B gunline
[\\fIoptions\\fR]
.SH DESCRIPTION
Six heroes, seven weapons with upgrades, 45 levels on three difficulties, bosses, missions and a
shop. With no options the game opens a window at its title.
.PP
The options, as \\fBgunline \\-\\-help\\fR prints them:
.PP
.nf
${help}.fi
.SH FILES
.TP
.I $XDG_DATA_HOME/gunline/prefs.sqlite
the saved game and the settings (\\fI~/.local/share/gunline\\fR when XDG_DATA_HOME is not set)
.TP
.I $XDG_DATA_HOME/gunline/gamecontrollerdb.txt
extra game pad mappings
.TP
.I share/gunline
the game's content, found beside the program's bin folder
")
