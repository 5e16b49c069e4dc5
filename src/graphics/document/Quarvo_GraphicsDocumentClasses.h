// The persistent classes of the graphic document bound to their IDs of the
// class ID table, and its frame keys. The start-up adds the routine to the
// graphics group of the class registration
// (AddQuarvoGraphicsDocumentClassRegistration).
#pragma once

void RegisterQuarvoGraphicsDocumentClasses();
// Adds RegisterQuarvoGraphicsDocumentClasses to the graphics group (once).
void AddQuarvoGraphicsDocumentClassRegistration();
