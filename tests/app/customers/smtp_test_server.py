#!/usr/bin/python3
"""An SMTP server on 127.0.0.1 for the e-mail tests.

Usage: smtp_test_server.py FOLDER MODE [CERT KEY]
MODE "starttls": offers STARTTLS (with CERT and KEY) and takes a login of
user "shop@example.test", password "s3cret pass" only after it; "plain":
no TLS at all. The port goes to FOLDER/port once the server listens. Each
message received is written as FOLDER/<n>/: envelope.txt (sender and
recipients), headers.txt (each header decoded, "Name: value"), body.txt
and one file per attachment under its own name. A login seen without TLS
is written to FOLDER/clear-login.
"""
import asyncio
import email
import email.header
import email.policy
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

folder, mode = sys.argv[1], sys.argv[2]
count = 0


class Handler:
    async def handle_DATA(self, server, session, envelope):
        global count
        count += 1
        target = os.path.join(folder, str(count))
        os.makedirs(target)
        with open(os.path.join(target, "envelope.txt"), "w") as f:
            f.write("from: %s\n" % envelope.mail_from)
            for r in envelope.rcpt_tos:
                f.write("rcpt: %s\n" % r)
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        with open(os.path.join(target, "headers.txt"), "w") as f:
            for name, value in message.items():
                f.write("%s: %s\n" % (name, str(value)))
        body = message.get_body(preferencelist=("plain",))
        with open(os.path.join(target, "body.txt"), "w", newline="") as f:
            f.write(body.get_content() if body is not None else "")
        for part in message.iter_attachments():
            with open(os.path.join(target, os.path.basename(part.get_filename())), "wb") as f:
                f.write(part.get_payload(decode=True))
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    if session.ssl is None:
        open(os.path.join(folder, "clear-login"), "w").close()
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b"shop@example.test" \
        and auth_data.password == b"s3cret pass"
    return AuthResult(success=ok, handled=False)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


port = free_port()
kwargs = dict(authenticator=authenticator, auth_require_tls=False)
if mode == "starttls":
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    kwargs.update(tls_context=context, require_starttls=True, auth_required=True, auth_require_tls=True)
controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
with open(os.path.join(folder, "port.new"), "w") as f:
    f.write(str(port))
os.rename(os.path.join(folder, "port.new"), os.path.join(folder, "port"))
# The test process stops the server; should it die first (a crash), the
# server goes too rather than outlive it.
parent = os.getppid()
try:
    while os.getppid() == parent:
        time.sleep(1)
finally:
    controller.stop()
