"""The content packer: rules turn sources into a plan of jobs, and the builder runs the jobs whose inputs changed."""
