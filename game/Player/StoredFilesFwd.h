#pragma once
// What a player file's header names of the stored files, without the JSON readers of StoredFiles.h.
namespace Engine {
class FileWriteQueue;
}  // namespace Engine

namespace Player::StoredFiles {
enum class LoadOutcome;
class ReadProblems;
}  // namespace Player::StoredFiles
