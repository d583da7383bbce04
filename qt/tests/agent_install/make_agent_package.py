#!/usr/bin/env python3
"""Writes an agent package: make_agent_package.py <zip path> <version>.

The zip holds tarven-agent-<version>/tarven-agent-<version>.jar (a jar whose
manifest declares Implementation-Version <version>) and
tarven-agent-<version>/README.md.
"""
import io
import sys
import zipfile

path, version = sys.argv[1], sys.argv[2]
jar = io.BytesIO()
with zipfile.ZipFile(jar, "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("META-INF/MANIFEST.MF",
                     "Manifest-Version: 1.0\r\nImplementation-Version: %s\r\n\r\n" % version)
    archive.writestr("net/tarven/Agent.class", "agent " + version)
folder = "tarven-agent-%s/" % version
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
    package.writestr(folder, "")
    package.writestr(folder + "tarven-agent-%s.jar" % version, jar.getvalue())
    package.writestr(folder + "README.md", "# Agent %s\n" % version)
