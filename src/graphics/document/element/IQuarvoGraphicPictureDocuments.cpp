#include "graphics/document/element/IQuarvoGraphicPictureDocuments.h"

#include <atomic>

namespace {

std::atomic<const IQuarvoGraphicPictureDocuments*> GPictureDocuments{nullptr};

}  // namespace

const IQuarvoGraphicPictureDocuments* QuarvoGraphicPictureDocuments()
{
    return GPictureDocuments.load();
}

void SetQuarvoGraphicPictureDocuments(const IQuarvoGraphicPictureDocuments* Documents)
{
    GPictureDocuments.store(Documents);
}
