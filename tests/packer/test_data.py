from packing import PackerTest


class Data(PackerTest):
    def test_the_files_of_a_kind_are_merged_and_keep_their_types(self):
        self.pack({
            "data/places/a.yaml": "[{profileId: 1, name: No, time: 12:30, code: 007, open: true, rate: .5}]",
            "data/places/b.yaml": "[{profileId: 2, name: 'Win $100 (or $$margin)'}]",
            "data/parameters/a.yaml": "colors: {pink: $(rgb(coral))}",
            "data/parameters/b.yaml": "colors: {plain: [0, 0, 0]}",
        })
        self.assertEqual(self.json("places.json"), [
            {"profileId": 1, "name": "No", "time": "12:30", "code": "007", "open": True, "rate": 0.5},
            {"profileId": 2, "name": "Win $100 (or $margin)"},
        ])
        self.assertEqual(self.json("parameters.json"), {"colors": {"pink": [255, 94, 126], "plain": [0, 0, 0]}})

    def test_components_loops_and_conditions_shorten_a_script(self):
        self.pack({
            "story/_moves.yaml": """
                components:
                  say: {needs: [text], params: {who: 0, voice: v$who}, is: {type: line, text: $text, voice: $voice}}
                  greet: {needs: [who], is: [{type: enter}, {use: say, who: $who, text: Hi ($(who + 1))}]}
            """,
            "story/instructions1.yaml": """
                let: {guests: [[5, true], [6, false]]}
                items:
                  - {for: {guest invited: $guests}, if: $invited, use: greet, who: $guest}
                  - {use: say, text: Bye, type: thought, voice: }
            """,
        })
        self.assertEqual(self.plist("chapters/instructions1.plist"), [
            {"type": "enter"},
            {"type": "line", "text": "Hi (6)", "voice": "v5"},
            {"type": "thought", "text": "Bye"},
        ])

    def test_each_kind_of_translation_lands_where_the_game_looks(self):
        self.pack({
            "data/languages.yaml": "[{profileId: 7, languageCode: es}]",
            "data/astrologySigns.yaml": "[{profileId: 3}]",
            "texts/es/ui/a.yaml": "{Yes: Sí, Back: Atrás}",
            "texts/es/ui/b.yaml": "{Yes: Sí, Close: Cerrar}",
            "texts/es/notes.yaml": "{Hello: Hola}",
            "texts/es/records/signs.yaml": "astrologySigns: {3: {name: Tauro}}",
            "texts/es/tips.yaml": "{tips: [Respira]}",
        })
        self.assertEqual(
            self.plist("localization/es/localizedText/ui_es.plist"), {"Yes": "Sí", "Back": "Atrás", "Close": "Cerrar"}
        )
        self.assertEqual(self.plist("common/notes_es_7.plist"), {"Hello": "Hola"})
        self.assertEqual(self.plist("common/astrologysigns_es_7.plist"), {"3": {"name": "Tauro"}})
        self.assertEqual(self.plist("localization/es/localizedPlist/tips_es.plist"), {"tips": ["Respira"]})
        self.assert_mistakes("texts/es/records/signs.yaml", {"astrologySigns: {4: {name: Leo}}": "unknown record '4'"})
        self.assert_mistakes("texts/es/ui/b.yaml", {"Back: Volver": "Back: another file already gives 'Atrás'"})

    def test_mistakes(self):
        self.assert_mistakes("data/a.yaml", {
            "a: 1\nb: [": "line 3",
            "a: 1\na: 2": "line 2: the key 'a' is given twice",
            "a: $corral": "unknown name 'corral' (did you mean 'coral'?)",
            "a: $(1 / 0)": "ZeroDivisionError",
            "a: $(max(1, 2)": "is never closed",
            "[{profileId: 1}, {profileId: 1}]": "2 records of this kind have the profileId 1",
            "{components: {c: {needs: [x], is: {}}}, a: {use: c}}": "c: 'x' is missing",
            "{components: {c: {is: {use: c}}}, a: {use: c}}": "a component uses itself",
        })

    def test_particle_mistakes(self):
        self.assert_mistakes("particles/a.yaml", {
            "{maxParticles: 1}": "'lifetime' is missing",
            "{maxParticles: 1, lifetime: 1, sped: 2}": "unknown key 'sped'",
            "{maxParticles: 1, lifetime: 1, texture: dot.png}": "unknown texture 'dot.png'",
        })
