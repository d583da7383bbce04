# Prints "<length> <sha256> <sha512>" for every prefix of the file named on the
# command line, from the empty prefix to the whole file: the reference digests
# for the hash tests.
import hashlib
import sys

data = open(sys.argv[1], "rb").read()
for length in range(len(data) + 1):
    prefix = data[:length]
    print(length, hashlib.sha256(prefix).hexdigest(), hashlib.sha512(prefix).hexdigest())
