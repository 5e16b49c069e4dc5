#include "ui/publications/Quarvo_PublicationsUI.h"

#include "foundation/users/Quarvo_MethodIdents.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/publications/FRM_Publications.h"
#include "ui/publications/TMeth_Publication.h"

void RegisterQuarvoPublicationsUI(std::function<void(int Code, int Param)> Queue)
{
    AddQuarvoFrameList(PublicationsFrameClasses());
    if (Queue) SetQuarvoPublicationStartupQueue(std::move(Queue));
    RegisterQuarvoMethodForm(CWT_Publication, [](QWidget* Parent) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<TMeth_Publication>(Parent);
    });
}

void UnregisterQuarvoPublicationsUI()
{
    RegisterQuarvoMethodForm(CWT_Publication, nullptr);
    SetQuarvoPublicationStartupQueue(nullptr);
}
