// The registration of the document operations: they install the insertion
// of layout snippets into the document.
#pragma once

void RegisterQuarvoGraphicsOperationsClasses();
void AddQuarvoGraphicsOperationsClassRegistration();
// The removal of one snippet's elements, layer and frame queries (the
// service's step; the document reaches it through its own removal).
class TYClass_Graphic;
class TYClass_EmbeddedLayout;
void RemoveLayoutSnippet(TYClass_Graphic& Graphic, TYClass_EmbeddedLayout& Snippet);
