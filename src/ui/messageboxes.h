// The program's message boxes and input boxes: the message service (platform/messages.h) a
// user sees. Installed once as the program starts; tests replace the service as a whole.
#pragma once

// Makes Qt message boxes the default message service.
void UseMessageBoxes();
