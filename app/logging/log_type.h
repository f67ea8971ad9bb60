#pragma once

namespace Quillmoth::LogUtilities {

// The logging library's own levels; the engine numbers its levels differently
// (EngineLogUtilities converts by name).
enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

}  // namespace Quillmoth::LogUtilities
