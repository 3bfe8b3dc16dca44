#pragma once

#include <string>
#include <vector>

// The scene checker: builds every scene ("scenes/*.json") and template ("Prefabs/**/*.json") of the
// packaged data with the registered component types, away from any live scene and waking nothing,
// and reports the first fault of each file in the builder's form
//   file: node 'path': Type: key 'k': message
// Beyond what the builder rejects itself, every sprite and skeleton path held in a field declared
// as one must name a file of the packaged data. Needs a mounted file system; the caller registers
// the types.
struct SceneCheckReport {
  std::vector<std::string> files;     // every file checked, scenes first
  std::vector<std::string> problems;  // at most one a file

  bool Ok() const { return problems.empty(); }
  // One problem a line.
  std::string Text() const;
  // The problems whose text starts with file (a path among `files`).
  std::vector<std::string> ProblemsOf(const std::string& file) const;
};

SceneCheckReport CheckScenesAndTemplates();
