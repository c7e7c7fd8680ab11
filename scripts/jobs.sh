#!/usr/bin/env bash
# Prints how many compiles and tests to run at once: the processors this
# process may use (nproc follows taskset), and no more than the CPU time its
# control group allows (a container limited to two CPUs' worth of time may
# still see every processor of its host; running one job per visible
# processor there only makes each job slower).
n="$(nproc 2>/dev/null || echo 2)"
quota=""
period=""
if [ -r /sys/fs/cgroup/cpu.max ]; then                 # cgroup v2: "<quota|max> <period>"
  read -r quota period < /sys/fs/cgroup/cpu.max || true
elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]; then  # cgroup v1: quota -1 means none
  quota="$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)"
  period="$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us 2>/dev/null || echo 100000)"
fi
if [[ "$quota" =~ ^[0-9]+$ && "$period" =~ ^[0-9]+$ && "$period" -gt 0 ]]; then
  allowed=$(( (quota + period - 1) / period ))
  [ "$allowed" -ge 1 ] && [ "$allowed" -lt "$n" ] && n="$allowed"
fi
echo "$n"
