// The start-up of the data-model editors: the property frames of their model
// classes and the dialogs other libraries reach through hooks (the code
// search, the SEP3 dialogs, the wildcard preview).
#pragma once

// Adds the model-class frames of this library to the frame registry.
void registerModelEditorFrames();
// Installs the dictionary dialogs into the editors' hooks, so that the mask
// editor, the record grids and the layer description editor offer them.
void registerModelEditorServices();
