"""What every YAML source can do: expressions, `for`, `if`, and components placed by `use`."""

from .errors import SourceError, check_keys, expect, inside, pick
from .expressions import substitute

_MAX_NESTING = 32


class Templates:
    """Expands sources against the theme's variables and one section's components."""

    def __init__(self, variables, components=None):
        self.variables = variables
        self.components = components or {}
        self._nesting = 0

    def with_locals(self, document):
        """These templates plus the document's own `let` and `components`, which are taken out of it."""
        if not isinstance(document, dict):
            return self
        local = Templates(self.variables, {**self.components, **document.pop("components", {})})
        local.variables = local.let(document.pop("let", {}), self.variables)
        return local

    def let(self, definitions, variables):
        """The variables with more of them added; each definition sees those before it."""
        variables = dict(variables)
        for name, value in expect(definitions, dict, "'let'").items():
            variables[name] = self.expand(value, variables)
        return variables

    def expand(self, value, variables=None):
        variables = self.variables if variables is None else variables
        if isinstance(value, str):
            return substitute(value, variables)
        if isinstance(value, list):
            return [result for item in value for result in self._expand_item(item, variables)]
        if isinstance(value, dict):
            mapping = {self.expand(key, variables): self.expand(item, variables) for key, item in value.items()}
            return self._place(mapping) if "use" in mapping else mapping
        return value

    def repetitions(self, entry, variables):
        """The variables for each repetition that the entry's `for` asks for and its `if` lets pass."""
        scopes = [variables]
        for names, values in expect(entry.get("for", {}), dict, "'for'").items():
            scopes = [
                {**scope, **_bind(names, value)}
                for scope in scopes
                for value in expect(self.expand(values, scope), list, f"the values of '{names}'")
            ]
        return [scope for scope in scopes if self.expand(entry.get("if", True), scope)]

    def _expand_item(self, item, variables):
        if not isinstance(item, dict):
            return [self.expand(item, variables)]
        body = {key: value for key, value in item.items() if key not in ("for", "if")}
        results = []
        for scope in self.repetitions(item, variables):
            result = self.expand(body, scope)
            results += result if isinstance(result, list) else [result]
        return results

    def _place(self, call):
        """The component that a mapping names. Keys that are not its parameters replace the component's own."""
        name = call.pop("use")
        component = pick(self.components, name, "component")
        with inside(name):
            check_keys(component, ("needs", "params"), required=("is",))
            body = self._expand_nested(component["is"], self._arguments(component, call))
            if isinstance(body, list):
                check_keys(call, ())
                return body
            if "children" in body and "children" in call:
                call["children"] = body["children"] + (call["children"] or [])
            return {**body, **call}

    def _arguments(self, component, call):
        scope = dict(self.variables)
        for name in component.get("needs", ()):
            if name not in call:
                raise SourceError(f"'{name}' is missing")
            scope[name] = call.pop(name)
        for name, default in component.get("params", {}).items():
            scope[name] = call.pop(name) if name in call else self.expand(default, scope)
        return scope

    def _expand_nested(self, body, scope):
        if self._nesting == _MAX_NESTING:
            raise SourceError("a component uses itself")
        self._nesting += 1
        try:
            return self.expand(body, scope)
        finally:
            self._nesting -= 1


def _bind(names, value):
    """`x: [1, 2]` binds one name per value; `x y: [[1, 2], [3, 4]]` takes each value apart."""
    names = names.split()
    if len(names) == 1:
        return {names[0]: value}
    if not isinstance(value, (list, tuple)) or len(value) != len(names):
        raise SourceError(f"'for' needs {len(names)} values for '{' '.join(names)}', not {value!r}")
    return dict(zip(names, value))
