"""Scripts, places, particles and plain lists: each YAML file becomes the property list of the same name."""

from ..errors import SourceError, check_keys
from ..writers import write_plist
from ..yamlfile import read_yaml

# The source folder, and the content folder that its files go to.
_FOLDERS = {"particles": "common", "lists": "common", "places": "places", "story": "chapters"}

_VARIED_PARTICLE_KEYS = "lifetime angle speed startSize endSize rotation spin startColor endColor".split()
_PARTICLE_KEYS = (
    *"texture additive duration emissionRate burst positionType positionVariance gravity drag fadeIn fadeOut".split(),
    *(key + ending for key in _VARIED_PARTICLE_KEYS for ending in ("", "Variance")),
)


def plan_plists(plan):
    for section, folder in _FOLDERS.items():
        templates = plan.templates(section)
        for path in plan.sources(section, ".yaml"):
            with plan.reading(path):
                value = read_expanded(path, templates)
                if section == "particles":
                    _check_particles(plan, value)
                plan.add(f"{folder}/{path.stem}.plist", write_plist, value)


def read_expanded(path, templates):
    """A file's list or mapping. A list that needs a `let` or `components` of its own stands under `items`."""
    document = read_yaml(path)
    has_locals = isinstance(document, dict) and ("let" in document or "components" in document)
    value = templates.with_locals(document).expand(document)
    if has_locals and "items" in value:
        check_keys(value, ("items",))
        return value["items"]
    if not isinstance(value, (dict, list)):
        raise SourceError("the file must hold a list or a mapping")
    return value


def _check_particles(plan, particles):
    check_keys(particles, _PARTICLE_KEYS, required=("maxParticles", "lifetime"))
    if "texture" in particles:
        plan.require(particles["texture"], "texture")
