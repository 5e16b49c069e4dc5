// What a document needs of a picture element that shows a picture kept in
// its layout list (picture type 5) when the document leaves that list: the
// picture's name, and taking over a copy of the picture itself. The picture
// element of the standard elements implements it; the document reaches it
// through this interface only.
#pragma once

#include <QString>

class TY_Quarvo;

class IQuarvoLayoutListPictureElement {
public:
    static constexpr const char* IID = "9E4A61C3-0B7D-4E25-8F13-6D2C5A9B7E40";
    virtual ~IQuarvoLayoutListPictureElement() = default;
    // The name of the layout list's picture the element shows (ident 3 of
    // its data source); empty when its picture is not one of the list's.
    virtual QString LayoutListPictureName() const = 0;
    // Takes a copy of the picture data, the picture type and subtype of
    // Picture (a TYClass_Picture) and drops its cached drawing data. When
    // the copy fails, the picture type becomes empty and the error is raised.
    virtual void TakeLayoutListPicture(const TY_Quarvo& Picture) = 0;
};
