#pragma once
// Scene files: one JSON file per scene, named after the scene. Loading validates
// everything and reports each problem with the file and the object's path; a scene
// with any problem is refused.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace deguchi {

class ContentLibrary;
class ControllerRegistry;
class Engine;

struct SceneLoadResult {
    std::unique_ptr<Scene> scene;  // null when refused
    std::vector<std::string> errors;
};

// Parses and builds `text` as the scene `scene_name`; `file_label` names it in messages.
SceneLoadResult load_scene_from_text(const std::string& text, const std::string& scene_name,
                                     const std::string& file_label, const ContentLibrary& content,
                                     const ControllerRegistry& registry, Engine* engine);

SceneLoadResult load_scene_file(const std::string& scene_name, const ContentLibrary& content,
                                const ControllerRegistry& registry, Engine* engine);

}  // namespace deguchi
