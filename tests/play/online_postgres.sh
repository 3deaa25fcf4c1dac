#!/usr/bin/env bash
# Scripted players share a server that keeps its data in PostgreSQL.
exec bash "$(dirname "$0")/../support/online_players.sh" "$1" postgres
