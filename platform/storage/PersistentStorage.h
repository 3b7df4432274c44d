#pragma once

namespace tavrin {

// Makes the data folder's latest writes outlive the page. The desktop's file system already holds them
// once written; the browser keeps the folder in memory and copies it to its persistent storage here.
void PersistDataFolder();

}  // namespace tavrin
