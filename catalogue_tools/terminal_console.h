#pragma once

// The tools' console on a Linux terminal: their texts are code page 850 and
// are printed as UTF-8. Makes it the console of every report and tape.
void UseUtf8TerminalConsole();
