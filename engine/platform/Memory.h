#pragma once
// How the process's heap gives memory back.

namespace Engine::Memory {

// Large blocks (decoded pictures, the software renderer's textures) go back to the system as they
// are freed. By default glibc raises the size from which it maps blocks of their own each time
// such a block is freed, so the next pictures come from the heap, and the holes they leave there
// keep the process's memory high long after the pictures are gone. The threshold stays at glibc's
// first one (128 KiB) instead. Once, early; other C libraries are left as they are.
void KeepLargeBlocksApart();

}  // namespace Engine::Memory
