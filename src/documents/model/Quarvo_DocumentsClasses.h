// Binds the document archive's persistent classes to their IDs.
#pragma once

void RegisterQuarvoDocumentsClasses();
