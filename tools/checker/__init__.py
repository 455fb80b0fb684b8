"""The parts of tools/check, one job each: rows (reading the conformance files), runner (running a
program under limits and ending its processes), sources (finding, compiling or running a program),
verdicts (judging rows and programs), reports (the text, TAP, JUnit and class reports)."""
