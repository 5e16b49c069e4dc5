// The document side of the pictures that show graphic documents: reading a
// document file into its object stream, decoding one for a picture and
// drawing it into the picture's rectangle (IQuarvoGraphicPictureDocuments).
// The class registration of the document library installs it.
#pragma once

class IQuarvoGraphicPictureDocuments;

// The one instance the document library installs.
const IQuarvoGraphicPictureDocuments& QuarvoGraphicDocumentPictures();
void InstallQuarvoGraphicPictureDocuments();
