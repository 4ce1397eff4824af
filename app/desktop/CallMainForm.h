#pragma once

// The one entry of the desktop library: runs the whole user dialogue (start-up, first-run or
// main window) and returns when the user leaves. Called once per run, on the user-interface
// thread, after the host created the application object.
extern "C" void CallMainForm();
