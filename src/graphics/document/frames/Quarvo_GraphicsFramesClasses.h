// The class registration of the object frames.
#pragma once

void RegisterQuarvoGraphicsFramesClasses();
void AddQuarvoGraphicsFramesClassRegistration();
