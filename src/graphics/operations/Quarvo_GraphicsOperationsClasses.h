// The registration of the document operations: they install the insertion
// of layout snippets and the questions to the sections and site plans into
// the document.
#pragma once

#include <QtGlobal>

#include <functional>

void RegisterQuarvoGraphicsOperationsClasses();
void AddQuarvoGraphicsOperationsClassRegistration();
// The removal of one snippet's elements, layer and frame queries (the
// service's step; the document reaches it through its own removal).
class TYClass_Graphic;
class TYClass_EmbeddedLayout;
void RemoveLayoutSnippet(TYClass_Graphic& Graphic, TYClass_EmbeddedLayout& Snippet);

// What the document asks of its sections and site plans, installed into it.
void InstallSectionsService();
// The section's page: with FitPage the page fitted to the section's right
// edge and bottom (the fitting of SECTION_FitPage); with a filler, the
// page's projection parameters handed to it.
class TYClass_ProjectionParams;
void PrepareSectionPage(TYClass_Graphic& Graphic, qint32 SectionRight, qint32 SectionBottom, bool FitPage,
                        const std::function<void(TYClass_ProjectionParams&)>& FillProjection);
// The page fitted to the document's main site plan (SITEPLAN_FitPage):
// whether it changed.
bool FitPageToSitePlan(TYClass_Graphic& Graphic);
