"""The rules. A rule is a function that reads its sources from the plan and adds the jobs that pack them."""

from ..errors import PackFailed
from ..plan import Plan
from . import art, copies, data, downloads, fonts, layouts, plists, props, sounds, texts, videos, wardrobe

# In order: a rule may require the files of those before it.
RULES = (
    copies.plan_copies,
    fonts.plan_fonts,
    sounds.plan_sounds,
    videos.plan_videos,
    art.plan_art,
    props.plan_props,
    wardrobe.plan_wardrobe,
    plists.plan_plists,
    data.plan_data,
    texts.plan_texts,
    layouts.plan_layouts,
    downloads.plan_downloads,
)


def make_plan(root):
    plan = Plan(root)
    for rule in RULES:
        # Later rules would only repeat a mistake, as files that are missing.
        if plan.mistakes:
            break
        rule(plan)
    mistakes = plan.mistakes or [f"{path}: no rule packs this file" for path in sorted(plan.unread)]
    if mistakes:
        raise PackFailed(list(dict.fromkeys(mistakes)))
    return plan
