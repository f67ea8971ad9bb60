#pragma once
// The parent centre's screen views: an InAppLocation name and the reporting class's name, sent
// through the analytics service when one is registered.
namespace Tamblin::UI {

void ReportScreenView(const char* screen, const char* className);

}  // namespace Tamblin::UI
