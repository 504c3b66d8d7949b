// SPDX-License-Identifier: MIT

#pragma once

// Lets screen readers see the main window as a frame: a plain top-level QWidget reads as a
// "filler". Install once per process, after the application object exists.
void installFormAccessible();
