#include "gis/kernel/TGisKernel.h"

#include "gis/kernel/TGisCrs.h"

#include <gdal.h>
#include <ogr_srs_api.h>

#include <mutex>

namespace {

std::once_flag g_KernelStarted;

}  // namespace

void EnsureGisKernel()
{
    std::call_once(g_KernelStarted, [] {
        // Outside a scope nothing is printed: every operation that wants
        // GDAL's messages opens its own scope.
        CPLSetErrorHandler(CPLQuietErrorHandler);
        // Grids and definitions come from the installed data only, so that
        // a conversion gives the same result offline and never waits.
        OSRSetPROJEnableNetwork(FALSE);
        CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "30");
        GDALAllRegister();
    });
}

void ShutdownGisKernel()
{
    // The thread's transformations and systems hold PROJ objects of the
    // context GDAL is about to free.
    TGisCrsRegistry::ReleaseThreadCache();
    TGisCrsRegistry::Instance().Clear();
    GDALDestroy();
}

TGisErrorScope::TGisErrorScope()
{
    EnsureGisKernel();
    CPLPushErrorHandlerEx(&TGisErrorScope::Collect, this);
}

TGisErrorScope::~TGisErrorScope()
{
    CPLPopErrorHandler();
}

void CPL_STDCALL TGisErrorScope::Collect(CPLErr Class, CPLErrorNum Number, const char* Text)
{
    if (Class == CE_Debug) return;
    auto* scope = static_cast<TGisErrorScope*>(CPLGetErrorHandlerUserData());
    if (!scope) return;
    scope->FMessages.append({Class, int(Number), QString::fromUtf8(Text ? Text : "").trimmed()});
}

QStringList TGisErrorScope::Texts() const
{
    QStringList texts;
    for (const TMessage& m : FMessages)
        texts << m.Text;
    return texts;
}

bool TGisErrorScope::HasFailure() const
{
    for (const TMessage& m : FMessages)
        if (m.Class == CE_Failure || m.Class == CE_Fatal) return true;
    return false;
}

QStringList TGisErrorScope::Failures() const
{
    QStringList texts;
    for (const TMessage& m : FMessages)
        if (m.Class == CE_Failure || m.Class == CE_Fatal) texts << m.Text;
    return texts;
}
