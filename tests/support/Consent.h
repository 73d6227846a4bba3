#pragma once
// The one agreeing step of every scenario that starts the program on a fresh data folder. There the
// program's start meets the consent screen, and a player agrees before the save slot screen shows:
// - a driver script (jcyl-cli, jcyl --script) starts with JCYL_START_AGREEING in place of "start\n": the
//   driver's `start agree` taps 同意 when the consent screen asks and does nothing when it does not, so
//   the same line serves a fresh folder, a second start and a jcyl-fixture folder;
// - an in-process test calls GameFixture::StartAgreeing (GameFixture::FoundAndOpen founds without any
//   program start, so it needs no consent);
// - the tapped window agrees by tapping in TappedWindow::Start;
// - jcyl-fixture records consent in the folder it writes, as agreeing does.

// The driver's command, and the line a script begins with.
#define JCYL_START_AGREEING_COMMAND "start agree"
#define JCYL_START_AGREEING JCYL_START_AGREEING_COMMAND "\n"
