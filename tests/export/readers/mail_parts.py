"""Reads a mail message with Python's email module and prints {"from",
"to", "subject", "headers", "text", "attachments": [{"filename",
"content_type", "size"}]}; every attachment is saved beside the message
under its file name."""
import email
import email.policy
import json
import os
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
folder = os.path.dirname(sys.argv[1])
attachments = []
for part in message.iter_attachments():
    data = part.get_content()
    name = part.get_filename()
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode())
    attachments.append({"filename": name, "content_type": part.get_content_type(), "size": len(data)})
body = message.get_body(preferencelist=("plain",))
print(json.dumps({"from": str(message["From"]), "to": str(message["To"]), "subject": str(message["Subject"]),
                  "headers": list(message.keys()), "text": body.get_content() if body else None,
                  "attachments": attachments}))
