/*
 * Keeps one process-wide pointer that the setter replaces and the getter hands out, and words the
 * self-showing problem.
 */
#include "graphics/document/element/IQuarvoGraphicPictureDocuments.h"

#include <atomic>

namespace {

std::atomic<const IQuarvoGraphicPictureDocuments*> GPictureDocuments{nullptr};

}  // namespace

QString PictureShowsItselfProblem(const QString& AName)
{
    return QStringLiteral("The graphic '%1' is not shown, because it would show itself.").arg(AName);
}

const IQuarvoGraphicPictureDocuments* QuarvoGraphicPictureDocuments()
{
    return GPictureDocuments.load();
}

// Stores only the address, so Documents must outlive every use; null uninstalls it.
void SetQuarvoGraphicPictureDocuments(const IQuarvoGraphicPictureDocuments* Documents)
{
    GPictureDocuments.store(Documents);
}
