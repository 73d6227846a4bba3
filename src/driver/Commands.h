#pragma once
// The command groups of the text driver, each in its own file; TextDriver installs them all.

namespace jcyl::driver {

class TextDriver;

// data: sizes of the loaded tables.
void RegisterDataCommands(TextDriver& driver);
// dialog, press, call, get, set: the screens' handlers and elements.
void RegisterObjectCommands(TextDriver& driver);
// writes: the store's disk writes so far, in a build with the test hook only.
void RegisterTestHookCommands(TextDriver& driver);

}  // namespace jcyl::driver
